/*
 * Draws a caption whose label carries the title with a running count against a limit. setCount()
 * rebuilds the whole text and asks for a new layout. sizeThatFits() and layoutSubviews() work with
 * the same insets, so the measured height and the label's frame agree.
 */
#include "ViewControllers/Payment/CountTitleHeaderView.h"

#include "Core/Skins/SkinColor.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"

CountTitleHeaderView::CountTitleHeaderView(const QString &title, qsizetype limit, const QMarginsF &insets,
                                           const QFont &font, QWidget *parent)
    : SeparatorHeaderFooterView(QRectF(), parent), m_title(title), m_limit(limit), m_insets(insets),
      m_countLabel(new RLBAttributedLabel(this))
{
    m_countLabel->setFont(font);
    m_countLabel->setTextColor(skinColor(SkinPalette::b));
    // Gives the label its text at once, so the caption can be measured before the first keystroke.
    setCount(0);
}

void CountTitleHeaderView::setCount(qsizetype count)
{
    m_countLabel->setAttributedText(JVSDUtilitiesCountTexts::attributedTextWithTitle(m_title, quint64(count), m_limit));
    setNeedsLayout();
}

QSizeF CountTitleHeaderView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() - m_insets.left() - m_insets.right();
    const qreal label = PointRounding::up(m_countLabel->sizeThatFits(QSizeF(width, 0)).height());
    return QSizeF(size.width(), m_insets.top() + label + m_insets.bottom());
}

void CountTitleHeaderView::layoutSubviews()
{
    SeparatorHeaderFooterView::layoutSubviews();
    m_countLabel->setFrame(bounds().marginsRemoved(m_insets));
}
