#pragma once

// The calls that handlers make on screens and controls. Each reports its
// status: a handler tests it right after the call and, on a failure, stops
// and passes the failure on untrapped.

#include "app/toolkit/call.h"
#include "app/toolkit/screenmodel.h"

#include <QString>

#include <optional>

class Form;
class QLabel;
class QRadioButton;
class QWidget;

namespace toolkit {

// Success, or which call failed on which screen or control.
class [[nodiscard]] Status
{
public:
    Status() = default;
    static Status failure(Call call, QString target);

    bool failed() const { return m_call.has_value(); }
    Call call() const { return *m_call; }
    const QString &target() const { return m_target; }

    // What could not be done, in the learner's language.
    QString description() const;

private:
    std::optional<Call> m_call;
    QString m_target;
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

} // namespace toolkit
