/*
 * Runs each call on a screen or control through attempt(), which returns a failed Status instead
 * of acting when the target is null or a planned failure matches. A Status made by failure() keeps
 * the kind of call and the target's name, and description() puts them into words only when a
 * report needs them.
 */
#include "app/toolkit/checkedcalls.h"

#include "app/toolkit/form.h"
#include "app/toolkit/plannedfailures.h"
#include "app/toolkit/units.h"
#include "app/toolkit/x11display.h"

#include <QLabel>
#include <QRadioButton>

namespace toolkit {

namespace {

// A null target is a control that its screen does not have.
template <typename Target, typename Action>
Status attempt(Call call, Target *target, Action action)
{
    // Null is ruled out first because the lines below read the target's name. The empty name
    // stored here makes description() say that there is no such element.
    if (!target)
        return Status::failure(call, QString());
    if (takePlannedFailure(call, target->objectName()))
        return Status::failure(call, target->objectName());
    action(*target);
    return {};
}

} // namespace

Status Status::failure(Call call, QString target)
{
    Status status;
    status.m_call = call;
    status.m_target = std::move(target);
    return status;
}

QString Status::description() const
{
    // The phrases below are infinitives, to follow "не удалось" in the report: a failed Build of
    // Animals2 reads "построить экран «Animals2»".
    const QString target = m_target.isEmpty() ? QStringLiteral("(нет такого элемента)")
                                              : QStringLiteral("«%1»").arg(m_target);
    switch (call()) {
    case Call::Build: return QStringLiteral("построить экран %1").arg(target);
    case Call::Show: return QStringLiteral("показать экран %1").arg(target);
    case Call::Hide: return QStringLiteral("скрыть экран %1").arg(target);
    case Call::WriteCaption: return QStringLiteral("изменить надпись элемента %1").arg(target);
    case Call::WriteVisible: return QStringLiteral("изменить видимость элемента %1").arg(target);
    case Call::WriteForeColor: return QStringLiteral("изменить цвет текста элемента %1").arg(target);
    case Call::ReadValue: return QStringLiteral("узнать, выбран ли вариант %1").arg(target);
    }
    Q_UNREACHABLE();
    return {};
}

Status Show(Form *screen)
{
    return attempt(Call::Show, screen, [](Form &form) {
        // Runs before show(), so that any change it makes to the form is in place when the window
        // appears.
        maximiseIfUnmanaged(form);
        form.show();
        form.activateWindow();
    });
}

Status Hide(Form *screen)
{
    return attempt(Call::Hide, screen, [](Form &form) { form.hide(); });
}

Status writeCaption(QLabel *label, const QString &caption)
{
    // Capturing by reference works because attempt() runs the action before it returns or not at
    // all.
    return attempt(Call::WriteCaption, label, [&](QLabel &l) { l.setText(caption); });
}

Status writeVisible(QWidget *control, bool visible)
{
    return attempt(Call::WriteVisible, control, [&](QWidget &c) { c.setVisible(visible); });
}

Status writeForeColor(QLabel *label, Colour colour)
{
    return attempt(Call::WriteForeColor, label, [&](QLabel &l) {
        // Working on a copy of the label's own palette keeps its other roles unchanged.
        QPalette palette = l.palette();
        palette.setColor(QPalette::WindowText, toQColor(colour));
        l.setPalette(palette);
    });
}

Checked<bool> readValue(const QRadioButton *option)
{
    // A failed read returns this false too, so only the status tells it from an option that is not
    // selected.
    bool selected = false;
    Status status = attempt(Call::ReadValue, option,
                            [&](const QRadioButton &o) { selected = o.isChecked(); });
    return {selected, std::move(status)};
}

} // namespace toolkit
