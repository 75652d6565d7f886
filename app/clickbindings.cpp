/*
 * Turns the rows of a binding table into Qt connections for one screen. bindClicks picks the rows
 * that name the screen, finds each control and connects its clicked signal to a lambda. On a
 * click, runClick dispatches on the row's action, and a failed status goes to
 * handleUntrappedFailure. The lambda refers to the row and the registry and holds a span over the
 * questions, so all three must outlive the screen.
 */
#include "app/clickbindings.h"

#include "app/failurepolicy.h"
#include "app/navigation.h"
#include "app/toolkit/clickablelabel.h"
#include "app/toolkit/form.h"
#include "quiz/quizcommands.h"

#include <QAbstractButton>

namespace {

toolkit::Status runClick(const ClickBinding &binding, Form &screen, std::span<const Question> questions,
                         ScreenRegistry &registry)
{
    switch (binding.action) {
    case ClickAction::CheckAnswers:
        return CheckAnswers(screen, questions);
    case ClickAction::ResetVerdicts:
        return ResetVerdicts(screen, questions);
    case ClickAction::SwitchScreen:
        return SwitchScreen(registry, binding.screen, binding.target, binding.order);
    // Ending the program yields no status, so an empty one reports success.
    case ClickAction::EndProgram:
        EndProgram(registry);
        return {};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace

void bindClicks(Form &screen, std::span<const ClickBinding> bindings,
                std::span<const Question> questions, ScreenRegistry &registry)
{
    for (const ClickBinding &binding : bindings) {
        if (toQString(binding.screen) != screen.objectName())
            continue;
        const auto run = [&binding, &screen, questions, &registry] {
            if (const toolkit::Status status = runClick(binding, screen, questions, registry); status.failed())
                handleUntrappedFailure(status, registry);
        };
        auto *control = screen.control<QWidget>(binding.control);
        // qobject_cast passes null through, so a control that was not found and one of another
        // class both reach the warning below.
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            // With the screen as context object, the connection is dropped when the screen is
            // destroyed.
            QObject::connect(button, &QAbstractButton::clicked, &screen, run);
        } else if (auto *label = qobject_cast<ClickableLabel *>(control)) {
            QObject::connect(label, &ClickableLabel::clicked, &screen, run);
        } else {
            qWarning("Screen %s: no clickable control %s", qPrintable(screen.objectName()),
                     qPrintable(toQString(binding.control)));
            Q_ASSERT_X(false, "bindClicks", "binding names no clickable control");
        }
    }
}
