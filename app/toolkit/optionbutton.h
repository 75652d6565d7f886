#pragma once

#include <QRadioButton>

// An option of a Frame's group: selecting it clears the other options of the
// same Frame, and a click anywhere on its rectangle selects it. Unlike Qt's
// exclusive radio buttons, every option is a Tab stop of its own.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(const QString &caption, QWidget *parent);

protected:
    bool hitButton(const QPoint &position) const override;
    void nextCheckState() override;

private:
    void clearOtherOptions(bool selected);
};
