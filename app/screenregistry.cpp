#include "app/screenregistry.h"

#include "app/clickbindings.h"
#include "app/form.h"
#include "app/navigation.h"
#include "app/project.h"
#include "app/screenbuilder.h"

#include <algorithm>

ScreenRegistry::ScreenRegistry(const ProjectDescription &project)
    : m_project(project)
{
}

ScreenRegistry::~ScreenRegistry() = default;

toolkit::Checked<Form *> ScreenRegistry::GetScreen(std::string_view name)
{
    if (const auto built = m_screens.find(name); built != m_screens.end())
        return {built->second.get(), {}};

    const auto &screens = m_project.screens;
    const auto description = std::find_if(screens.begin(), screens.end(),
                                           [&](const auto *screen) { return screen->name == name; });
    if (description == screens.end())
        return {nullptr, toolkit::Status::failure(QStringLiteral("GetScreen of ") + toQString(name))};

    std::unique_ptr<Form> screen = buildScreen(**description);
    if (!screen)
        return {nullptr, toolkit::Status::failure(QStringLiteral("building ") + toQString(name))};
    bindClicks(*screen, m_project.bindings, *this);
    QObject::connect(screen.get(), &Form::closedFromFrame, screen.get(), [this] { EndProgram(*this); });

    Form *instance = screen.get();
    m_screens.emplace((*description)->name, std::move(screen));
    return {instance, {}};
}

void ScreenRegistry::hideAll()
{
    for (const auto &[name, screen] : m_screens)
        screen->hide();
}
