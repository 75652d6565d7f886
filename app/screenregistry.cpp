/*
 * Keeps one form for each name, made by the factory on the first GetScreen and found in the map
 * afterwards.
 */
#include "app/screenregistry.h"

#include "app/toolkit/form.h"

ScreenRegistry::ScreenRegistry(Factory factory)
    : m_factory(std::move(factory))
{
}

// Defined here, where Form is a complete type, because unique_ptr needs that to delete it.
ScreenRegistry::~ScreenRegistry() = default;

toolkit::Checked<Form *> ScreenRegistry::GetScreen(std::string_view name)
{
    if (const auto built = m_screens.find(name); built != m_screens.end())
        return {built->second.get(), {}};

    std::unique_ptr<Form> screen = m_factory(name, *this);
    if (!screen)
        return {nullptr, toolkit::Status::failure(toolkit::Call::Build, toQString(name))};
    Form *instance = screen.get();
    // Only a built screen is stored, so a failed build is tried again on the next request.
    m_screens.emplace(name, std::move(screen));
    return {instance, {}};
}

void ScreenRegistry::hideAll()
{
    for (const auto &[name, screen] : m_screens)
        screen->hide();
}
