#include "Platform/UI/ReusableCell.h"

#include <QMouseEvent>

namespace pf {

ReusableCell::ReusableCell(const QString &reuseIdentifier, const QRectF &frame, QWidget *parent)
    : View(frame, parent), m_reuseIdentifier(reuseIdentifier), m_contentView(new View(bounds(), this))
{
}

void ReusableCell::setSelected(bool selected, bool animated)
{
    Q_UNUSED(animated);
    if (m_selected == selected)
        return;
    m_selected = selected;
    selectionStateDidChange();
}

void ReusableCell::setHighlighted(bool highlighted, bool animated)
{
    Q_UNUSED(animated);
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    selectionStateDidChange();
}

void ReusableCell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !canBeTapped()) {
        event->ignore();
        return;
    }
    m_pressed = true;
    setHighlighted(true);
    event->accept();
}

void ReusableCell::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        setHighlighted(rect().contains(event->position().toPoint()));
}

void ReusableCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    setHighlighted(false);
    if (rect().contains(event->position().toPoint()))
        wasTapped();
}

void ReusableCell::touchesCancelled()
{
    m_pressed = false;
    setHighlighted(false);
}

} // namespace pf
