#pragma once

#include <QPushButton>

// A push button whose face is its palette's button colour, flat, as the other
// filled controls are; Qt's styles draw a face of their own instead (Fusion a
// gradient). Its border is raised, and sunken while the button is down; its
// caption lies in the middle; once the keyboard has moved the focus in its
// window, a dotted mark shows that it has the focus. It is never a default
// button.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool showsFocus() const;
};
