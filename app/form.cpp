/*
 * Names the window after its screen and, when its frame is closed, accepts the close and then
 * emits closedFromFrame.
 */
#include "app/form.h"

#include "app/qtconvert.h"

#include <QCloseEvent>

Form::Form(std::string_view name)
{
    setObjectName(toQString(name));
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedFromFrame();
}
