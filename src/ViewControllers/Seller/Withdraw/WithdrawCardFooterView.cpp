/*
 * Builds the card line as one attributed text and sizes the footer around its single label. The
 * constructor sets the text once; sizeThatFits and layoutSubviews both work from textInset, so the
 * measured height and the label's frame agree.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawCardFooterView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

WithdrawCardFooterView::WithdrawCardFooterView(const QString &maskedCard)
    : m_cardLabel(new RLBAttributedLabel(this))
{
    setTextInset(QMarginsF(9, 12, 9, 8));
    bottomSeparator()->setHidden(true);
    m_cardLabel->setBackgroundColor(Qt::transparent);
    m_cardLabel->setNumberOfLines(1);
    m_cardLabel->setAttributedText(textForCard(maskedCard));
}

AttributedText WithdrawCardFooterView::textForCard(const QString &maskedCard)
{
    AttributedText text(LeadText, {{AttributedText::FontAttribute, pf::Font::system(17)},
                                   {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::a)}});
    // Null alone means no card; an empty but non-null string would be appended as a card number.
    // WithdrawGate::maskedCard returns null for an invalid account.
    if (maskedCard.isNull())
        text.append(NoCardText, {{AttributedText::FontAttribute, pf::Font::system(12)},
                                 {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::e)}});
    else
        text.append(maskedCard, {{AttributedText::FontAttribute, pf::Font::system(15)},
                                 {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::a)}});
    return text;
}

QSizeF WithdrawCardFooterView::sizeThatFits(const QSizeF &size) const
{
    // A width of zero or less falls back to the application frame. At width 320 the label is
    // offered 320 - 9 - 9 = 302; a label height of 21 then gives 12 + 21 + 8 = 41.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    const QMarginsF inset = textInset();
    const qreal label = PointRounding::up(m_cardLabel->sizeThatFits(QSizeF(width - inset.left() - inset.right(), 0)).height());
    return QSizeF(width, inset.top() + label + inset.bottom());
}

void WithdrawCardFooterView::layoutSubviews()
{
    SeparatorHeaderFooterView::layoutSubviews();
    m_cardLabel->setFrame(bounds().marginsRemoved(textInset()));
}
