#pragma once

// The calls that handlers make on screens and controls. Each reports its
// status; a handler tests it right after the call and, on a failure, stops and
// returns it untrapped, so that handleUntrappedFailure() deals with it.

#include "app/screenmodel.h"

#include <QString>

#include <functional>

class Form;
class QLabel;
class QRadioButton;
class QWidget;

namespace toolkit {

// Success, or the call that failed.
class [[nodiscard]] Status
{
public:
    Status() = default;
    static Status failure(QString failedCall);

    bool failed() const { return !m_failedCall.isEmpty(); }
    const QString &failedCall() const { return m_failedCall; }

private:
    QString m_failedCall;
};

// A value read from a control, with the status of the read.
template <typename T>
struct [[nodiscard]] Checked
{
    T value{};
    Status status;
};

// Makes the screen visible, modeless and owned by no other window.
Status Show(Form *screen);
// Makes the screen invisible; it and the state of its controls remain.
Status Hide(Form *screen);

Status writeCaption(QLabel *label, const QString &caption);
Status writeVisible(QWidget *control, bool visible);
Status writeForeColor(QLabel *label, Colour colour);
Checked<bool> readValue(const QRadioButton *option);

// Reports a failure that no handler trapped (stderr and a message box) and
// ends the program with a non-zero exit code.
void handleUntrappedFailure(const Status &failure);

// Qt's calls above cannot fail; tests make a chosen one fail, and catch what
// reaches the untrapped-failure handling.
enum class Call { Show, Hide, WriteCaption, WriteVisible, WriteForeColor, ReadValue };
void failNextCall(Call call, const QString &objectName);
void clearPlannedFailures();
using FailureHandler = std::function<void(const Status &)>;
void setUntrappedFailureHandler(FailureHandler handler); // an empty one restores the default

} // namespace toolkit
