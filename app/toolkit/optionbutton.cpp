/*
 * Keeps at most one option selected per parent by clearing the siblings from the toggled signal,
 * in place of Qt's auto-exclusion.
 */
#include "app/toolkit/optionbutton.h"

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, &OptionButton::clearOtherOptions);
}

bool OptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void OptionButton::nextCheckState()
{
    setChecked(true); // a selected option stays selected when clicked again
}

void OptionButton::clearOtherOptions(bool selected)
{
    // Clearing a sibling emits its own toggled(false), which ends here, so the clearing does not
    // recurse.
    if (!selected)
        return;
    for (auto *other : parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly)) {
        if (other != this)
            other->setChecked(false);
    }
}
