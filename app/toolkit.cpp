/*
 * Wraps the calls on screens and controls so that each returns a Status. Every wrapper gives its
 * target and a lambda to attempt(), which either reports a failure or runs the lambda and returns
 * success. Tests queue failures with failNextCall, and reportAndEnd or a replacement handler
 * receives what nobody trapped. The queue and the handler are process-wide, so they carry over
 * from one test to the next until cleared.
 */
#include "app/toolkit.h"

#include "app/form.h"
#include "app/qtconvert.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

struct PlannedFailure
{
    Call call;
    QString objectName;
};

std::vector<PlannedFailure> &plannedFailures()
{
    static std::vector<PlannedFailure> planned;
    return planned;
}

FailureHandler &replacedFailureHandler()
{
    static FailureHandler handler;
    return handler;
}

QString callName(Call call)
{
    // There is no default label, so the compiler can warn when a new Call has no text here.
    switch (call) {
    case Call::Show: return QStringLiteral("Show");
    case Call::Hide: return QStringLiteral("Hide");
    case Call::WriteCaption: return QStringLiteral("writing Caption");
    case Call::WriteVisible: return QStringLiteral("writing Visible");
    case Call::WriteForeColor: return QStringLiteral("writing ForeColor");
    case Call::ReadValue: return QStringLiteral("reading Value");
    }
    Q_UNREACHABLE();
    return {};
}

// Each match uses up one entry: two plans to fail Hide on the same screen fail the next two hides,
// and the third succeeds.
bool takePlannedFailure(Call call, const QObject &target)
{
    auto &planned = plannedFailures();
    const auto found = std::find_if(planned.begin(), planned.end(), [&](const PlannedFailure &p) {
        return p.call == call && p.objectName == target.objectName();
    });
    if (found == planned.end())
        return false;
    planned.erase(found);
    return true;
}

template <typename Target, typename Action>
Status attempt(Call call, Target *target, Action action)
{
    // The null test comes first because both steps below dereference the target.
    if (!target)
        return Status::failure(callName(call) + QStringLiteral(" of a missing control"));
    // A failure planned for Hide on Animals1 gives the text "Hide of Animals1".
    if (takePlannedFailure(call, *target))
        return Status::failure(callName(call) + QStringLiteral(" of ") + target->objectName());
    action(*target);
    return {};
}

void reportAndEnd(const Status &failure)
{
    const QString message = QStringLiteral("Ошибка выполнения: не удалось выполнить %1.\n"
                                           "Программа будет закрыта.")
                                .arg(failure.failedCall());
    qCritical().noquote() << "mammals-quiz: run-time error:" << failure.failedCall();
    QMessageBox::critical(nullptr, QStringLiteral("Млекопитающие"), message);
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace

// The text alone marks a failure, so failedCall must not be empty: a status with an empty text
// counts as success.
Status Status::failure(QString failedCall)
{
    Status status;
    status.m_failedCall = std::move(failedCall);
    return status;
}

Status Show(Form *screen)
{
    return attempt(Call::Show, screen, [](Form &form) {
        form.show();
        // show() does nothing for a window that is already visible, so activation is requested
        // separately.
        form.activateWindow();
    });
}

Status Hide(Form *screen)
{
    return attempt(Call::Hide, screen, [](Form &form) { form.hide(); });
}

Status writeCaption(QLabel *label, const QString &caption)
{
    return attempt(Call::WriteCaption, label, [&](QLabel &l) { l.setText(caption); });
}

Status writeVisible(QWidget *control, bool visible)
{
    return attempt(Call::WriteVisible, control, [&](QWidget &c) { c.setVisible(visible); });
}

Status writeForeColor(QLabel *label, Colour colour)
{
    return attempt(Call::WriteForeColor, label, [&](QLabel &l) {
        // The palette is copied, changed in one role and set back, so the label's other colours
        // stay as they were.
        QPalette palette = l.palette();
        palette.setColor(QPalette::WindowText, toQColor(colour));
        l.setPalette(palette);
    });
}

Checked<bool> readValue(const QRadioButton *option)
{
    // Stays false when the read fails, so a caller must test the status before using the value.
    bool selected = false;
    Status status = attempt(Call::ReadValue, option,
                            [&](const QRadioButton &o) { selected = o.isChecked(); });
    return {selected, std::move(status)};
}

void handleUntrappedFailure(const Status &failure)
{
    if (const FailureHandler &replaced = replacedFailureHandler())
        replaced(failure);
    else
        reportAndEnd(failure);
}

// The plan waits until a call of this kind meets an object of this name; other calls leave it in
// place.
void failNextCall(Call call, const QString &objectName)
{
    plannedFailures().push_back({call, objectName});
}

void clearPlannedFailures()
{
    plannedFailures().clear();
}

void setUntrappedFailureHandler(FailureHandler handler)
{
    replacedFailureHandler() = std::move(handler);
}

} // namespace toolkit
