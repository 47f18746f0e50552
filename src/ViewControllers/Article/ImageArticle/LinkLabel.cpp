/*
 * Draws a text badge whose fitting size and label frame both come from textSize(), so the two
 * agree.
 */
#include "ViewControllers/Article/ImageArticle/LinkLabel.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"

namespace {

// Longer text is cut at 280 points, which caps the badge's fitting width at 305.
const QSizeF kTextBox(280, LinkLabel::kHeight);

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : pf::View(parent)
{
    setBackgroundColor(QColor(237, 124, 17, int(0.9 * 255)));
    m_label = new pf::Label;
    m_label->setFont(pf::Font::system(16));
    m_label->setTextColor(Qt::white);
    addSubview(m_label);
}

void LinkLabel::setText(const QString &text)
{
    m_text = text;
    m_label->setText(text);
    // The label's frame depends on the text, so new text needs a new layout pass.
    setNeedsLayout();
}

QSizeF LinkLabel::textSize() const
{
    return NSStringMySizeWithFont::mySizeWithFont(m_text, m_label->font(), kTextBox,
                                                  NSStringMySizeWithFont::LineBreakMode::TruncateTail);
}

QSizeF LinkLabel::fitSize() const
{
    // The 25 is the left inset of 15 plus 10 points left free on the right.
    return QSizeF(textSize().width() + 25, kHeight);
}

void LinkLabel::layoutSubviews()
{
    const QSizeF size = textSize();
    m_label->setFrame(QRectF(QPointF(kTextInset, (kHeight - size.height()) / 2), size));
}
