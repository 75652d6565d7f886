#pragma once

#include "app/qtconvert.h"

#include <QWidget>

#include <string_view>

// A screen's top-level window. Its one instance lives, shown or hidden, until
// the program ends; closing it from the window frame asks the program to end.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(std::string_view name);

    // The control of this screen with that name, or nullptr.
    template <typename Control>
    Control *control(std::string_view name) const
    {
        return findChild<Control *>(toQString(name));
    }

signals:
    void closedFromFrame();

protected:
    void closeEvent(QCloseEvent *event) override;
};
