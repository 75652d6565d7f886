/*
 * Runs a screen's window: it filters input events on guarded widgets, the form itself included,
 * and turns a close from the frame into a signal.
 */
#include "app/toolkit/form.h"

#include <QCloseEvent>

Form::Form(std::string_view name)
{
    setObjectName(toQString(name));
    guardInput(*this);
}

void Form::guardInput(QWidget &control)
{
    control.installEventFilter(this);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedFromFrame();
}

bool Form::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Returning true swallows the event, so a click queued before the screen was hidden does
        // nothing.
        return !isVisible();
    default:
        return false;
    }
}
