/*
 * Hands a failed status to the installed handler if there is one; otherwise logs it, shows a
 * message box and ends the program through EndProgram.
 */
#include "app/failurepolicy.h"

#include "app/navigation.h"

#include <QMessageBox>

namespace {

FailureHandler &replacedHandler()
{
    static FailureHandler handler;
    return handler;
}

void reportAndEnd(const toolkit::Status &failure, ScreenRegistry &registry)
{
    const QString what = failure.description();
    qCritical().noquote() << "mammals-quiz: ошибка выполнения: не удалось" << what;
    QMessageBox::critical(nullptr, QStringLiteral("Млекопитающие"),
                          QStringLiteral("Ошибка выполнения: не удалось %1.\nПрограмма будет закрыта.").arg(what));
    // The message box blocks in its own event loop, so this line is reached only after it has been
    // closed.
    EndProgram(registry, EXIT_FAILURE);
}

} // namespace

void handleUntrappedFailure(const toolkit::Status &failure, ScreenRegistry &registry)
{
    // An empty std::function tests false, which selects the default report.
    if (const FailureHandler &replaced = replacedHandler())
        replaced(failure);
    else
        reportAndEnd(failure, registry);
}

void setUntrappedFailureHandler(FailureHandler handler)
{
    replacedHandler() = std::move(handler);
}
