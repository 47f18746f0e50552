#include "UICommon/Headers/JurvanActionHeaderFooterView.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanActionLabel.h"

JurvanActionHeaderFooterView::JurvanActionHeaderFooterView(const QRectF &frame, QWidget *parent)
    : JurvanHeaderFooterView(frame, parent), m_actionTextLabel(new JurvanActionLabel(QRectF(), this))
{
    textLabel()->setHidden(true);
    m_actionTextLabel->setBackgroundColor(backgroundColor());
    m_actionTextLabel->setTextColor(textLabel()->textColor());
    m_actionTextLabel->setFont(textLabel()->font());
}

void JurvanActionHeaderFooterView::mirrorActionLabel() const
{
    if (textLabel()->text() != m_actionTextLabel->text())
        textLabel()->setText(m_actionTextLabel->text());
    if (textLabel()->font() != m_actionTextLabel->font())
        textLabel()->setFont(m_actionTextLabel->font());
}

QSizeF JurvanActionHeaderFooterView::sizeThatFits(const QSizeF &size) const
{
    mirrorActionLabel();
    return JurvanHeaderFooterView::sizeThatFits(size);
}

void JurvanActionHeaderFooterView::setBackgroundColor(const QColor &color)
{
    JurvanHeaderFooterView::setBackgroundColor(color);
    m_actionTextLabel->setBackgroundColor(color);
}

void JurvanActionHeaderFooterView::layoutSubviews()
{
    mirrorActionLabel();
    JurvanHeaderFooterView::layoutSubviews();
    if (m_actionTextLabel->frame() != textLabel()->frame())
        m_actionTextLabel->setFrame(textLabel()->frame());
}
