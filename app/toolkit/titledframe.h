#pragma once

#include <QWidget>

// A group box drawn the same on every style: filled with its window colour,
// a single-line border along its rectangle, the caption set into the top
// edge at the left. Options inside it form one group.
class TitledFrame : public QWidget
{
    Q_OBJECT

public:
    TitledFrame(QString caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};
