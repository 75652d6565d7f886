#pragma once

#include "app/toolkit/units.h"

#include <QWidget>

#include <string_view>

// A screen's top-level window. It lives, shown or hidden, until the program
// ends; closing it from the window frame is reported, not acted on.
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

    // Input that was queued for a control of this screen while it was
    // visible reaches it only if the screen is still visible.
    void guardInput(QWidget &control);

signals:
    void closedFromFrame();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
