/*
 * Shows a text with a counter at its right and works the counter out again whenever the text or
 * the limit changes. Both setters store the new value first and then derive the remaining count as
 * limit minus text length. showCount turns that state into the styled number and asks for a
 * layout, because the counter's width decides how much room the text gets. With the default limit
 * of 140, a text of 150 units leaves -10.
 */
#include "ViewControllers/Shared/Share/JurvanCountedLabel.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

JurvanCountedLabel::JurvanCountedLabel(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_internalLabel(new pf::Label(this)), m_countLabel(new RLBAttributedLabel(this))
{
    m_internalLabel->setBackgroundColor(Qt::transparent);
    m_internalLabel->setTextColor(skinColor(SkinPalette::c));
    m_internalLabel->setFont(pf::Font::system(12));
    m_internalLabel->setShadowColor(Qt::white);
    m_internalLabel->setShadowOffset(QSizeF(0, 1));
    m_countLabel->setBackgroundColor(Qt::transparent);
    m_countLabel->setTextAlignment(pf::TextAlignment::Right);
    // The limit starts at 0, so this counts as a change and sets the remaining count to 140, no
    // text being set yet.
    setLimited(kDefaultLimit);
    showCount();
}

AttributedText JurvanCountedLabel::attributedTextWithRemainderCount(qint64 remainderCount, qint64 count, bool limited)
{
    const QString number = QString::number(limited ? remainderCount : count);
    // Without a limit the remaining count works out at zero or below: limit 0 and 12 units give
    // -12. The colour therefore tests limited as well, or an unlimited text would look over its
    // limit.
    const QColor numberColor = limited && remainderCount < 0 ? skinColor(SkinPalette::e) : skinColor(SkinPalette::b);
    AttributedText text(number, {{AttributedText::FontAttribute, pf::Font::system(17.5)},
                                 {AttributedText::ForegroundColorAttribute, numberColor}});
    text.append(QStringLiteral(" 字"), {{AttributedText::FontAttribute, pf::Font::system(12)},
                                        {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    return text;
}

void JurvanCountedLabel::setLimited(qint64 limited)
{
    if (limited == m_limited)
        return;
    m_limited = limited;
    setRemainderCount(m_limited - text().size());
}

void JurvanCountedLabel::setRemainderCount(qint64 remainderCount)
{
    if (remainderCount == m_remainderCount)
        return;
    m_remainderCount = remainderCount;
    showCount();
}

void JurvanCountedLabel::showCount()
{
    m_countLabel->setAttributedText(attributedTextWithRemainderCount(m_remainderCount, text().size(), isLimited()));
    setNeedsLayout();
}

QString JurvanCountedLabel::text() const
{
    return m_internalLabel->text();
}

void JurvanCountedLabel::setText(const QString &text)
{
    if (text == m_internalLabel->text())
        return;
    m_internalLabel->setText(text);
    setRemainderCount(m_limited - text.size());
    // Unlimited, the number is the text's length, which changed even when the count did not.
    showCount();
}

QColor JurvanCountedLabel::textColor() const
{
    return m_internalLabel->textColor();
}

void JurvanCountedLabel::setTextColor(const QColor &color)
{
    m_internalLabel->setTextColor(color);
}

QFont JurvanCountedLabel::font() const
{
    return m_internalLabel->font();
}

// The counter is measured first and pinned to the right margin; the text takes what is left. At
// 320 wide with a counter of 50, inner is 292, the counter spans 256 to 306 and the text 14 to
// 246, which keeps the gap of 10.
void JurvanCountedLabel::layoutSubviews()
{
    const QSizeF size = bounds().size();
    const qreal inner = size.width() - 2 * kMargin;
    const qreal countWidth = m_countLabel->sizeThatFits(QSizeF(inner, size.height())).width();
    const QRectF countFrame(kMargin + inner - countWidth, 0, countWidth, size.height());
    if (m_countLabel->frame() != countFrame)
        m_countLabel->setFrame(countFrame);
    const QRectF textFrame(kMargin, 0, inner - countWidth - kTextToCount, size.height());
    if (m_internalLabel->frame() != textFrame)
        m_internalLabel->setFrame(textFrame);
}
