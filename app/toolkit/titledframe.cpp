/*
 * Paints the group box from its palette and font, border first, so that the caption's fill then
 * breaks the top line.
 */
#include "app/toolkit/titledframe.h"

#include <QPainter>

namespace {

constexpr int captionInset = 6; // pixels from the left edge to the caption
constexpr int captionGap = 2;   // pixels of fill either side of the caption

} // namespace

TitledFrame::TitledFrame(QString caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(std::move(caption))
{
}

void TitledFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The top line runs through the caption's middle: a font height of 16 puts it at y = 8.
    const int borderTop = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Dark));
    // drawRect's outline reaches one pixel beyond the given size, hence the -1 on both sides.
    painter.drawRect(rect().adjusted(0, borderTop, -1, -1));

    if (m_caption.isEmpty())
        return;
    const QRect captionRect(captionInset, 0,
                            metrics.horizontalAdvance(m_caption) + 2 * captionGap, metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}
