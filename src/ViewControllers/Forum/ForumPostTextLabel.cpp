/*
 * Draws the prepared lines vertically centred in the label, and leaves the drawing to the plain
 * label when they are absent, of another text or wider than the space.
 */
#include "ViewControllers/Forum/ForumPostTextLabel.h"

#include "Platform/UI/Controls/TextLayout.h"

void ForumPostTextLabel::drawTextInRect(QPainter &painter, const QRectF &rect)
{
    if (!m_layout || m_layout->text() != text() || m_layout->size().width() > rect.width()) {
        pf::Label::drawTextInRect(painter, rect);
        return;
    }
    const qreal height = m_layout->size().height();
    m_layout->draw(painter, QRectF(rect.x(), rect.y() + (rect.height() - height) / 2, rect.width(), height),
                   textAlignment(), textColor());
}
