/*
 * Builds a screen on request: looks up its description, builds the form, binds its clicks and ties
 * a close from the frame to EndProgram.
 */
#include "app/screenfactory.h"

#include "app/clickbindings.h"
#include "app/navigation.h"
#include "app/project.h"
#include "app/toolkit/form.h"
#include "app/toolkit/screenbuilder.h"

ScreenRegistry::Factory screenFactory(const ProjectDescription &project)
{
    // The project is copied into the closure, but its spans still point to the caller's arrays,
    // which must outlive the registry and its screens.
    return [project](std::string_view name, ScreenRegistry &registry) -> std::unique_ptr<Form> {
        const ProgramScreen *screen = findScreen(project, name);
        if (!screen)
            return nullptr;
        std::unique_ptr<Form> form = buildScreen(screen->description);
        if (!form)
            return nullptr;
        bindClicks(*form, project.bindings, screen->questions, registry);
        QObject::connect(form.get(), &Form::closedFromFrame, form.get(),
                         [&registry] { EndProgram(registry); });
        return form;
    };
}
