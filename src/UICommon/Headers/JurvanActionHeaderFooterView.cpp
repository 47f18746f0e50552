#include "UICommon/Headers/JurvanActionHeaderFooterView.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanActionLabel.h"

JurvanActionHeaderFooterView::JurvanActionHeaderFooterView(const QRectF &frame, QWidget *parent)
    : JurvanHeaderFooterView(frame, parent), m_actionTextLabel(new JurvanActionLabel)
{
    textLabel()->setHidden(true);
    m_actionTextLabel->setBackgroundColor(backgroundColor());
    m_actionTextLabel->setTextColor(textLabel()->textColor());
    m_actionTextLabel->setFont(textLabel()->font());
    addSubview(m_actionTextLabel);
}

void JurvanActionHeaderFooterView::setBackgroundColor(const QColor &color)
{
    JurvanHeaderFooterView::setBackgroundColor(color);
    m_actionTextLabel->setBackgroundColor(color);
}

void JurvanActionHeaderFooterView::layoutSubviews()
{
    JurvanHeaderFooterView::layoutSubviews();
    if (m_actionTextLabel->frame() != textLabel()->frame())
        m_actionTextLabel->setFrame(textLabel()->frame());
}

bool JurvanActionHeaderFooterView::hasText() const
{
    return !m_actionTextLabel->text().isEmpty();
}

QFont JurvanActionHeaderFooterView::measuredFont() const
{
    return m_actionTextLabel->font();
}
