#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

JurvanAttributedHeaderFooterView::JurvanAttributedHeaderFooterView(const QRectF &frame, QWidget *parent)
    : JurvanHeaderFooterView(frame, parent), m_attributedTextLabel(new RLBAttributedLabel)
{
    textLabel()->setHidden(true);
    m_attributedTextLabel->setBackgroundColor(backgroundColor());
    m_attributedTextLabel->setTextColor(textLabel()->textColor());
    m_attributedTextLabel->setFont(textLabel()->font());
    m_attributedTextLabel->setNumberOfLines(1);
    addSubview(m_attributedTextLabel);
}

void JurvanAttributedHeaderFooterView::setAttributedText(const AttributedText &text)
{
    m_attributedTextLabel->setAttributedText(text);
    // The hidden label keeps the plain words, for whoever reads the band's text.
    textLabel()->setText(text.string());
}

void JurvanAttributedHeaderFooterView::setBackgroundColor(const QColor &color)
{
    JurvanHeaderFooterView::setBackgroundColor(color);
    m_attributedTextLabel->setBackgroundColor(color);
}

void JurvanAttributedHeaderFooterView::layoutSubviews()
{
    JurvanHeaderFooterView::layoutSubviews();
    if (m_attributedTextLabel->frame() != textLabel()->frame())
        m_attributedTextLabel->setFrame(textLabel()->frame());
}

bool JurvanAttributedHeaderFooterView::hasText() const
{
    return !m_attributedTextLabel->text().isEmpty();
}

QFont JurvanAttributedHeaderFooterView::measuredFont() const
{
    return m_attributedTextLabel->font();
}
