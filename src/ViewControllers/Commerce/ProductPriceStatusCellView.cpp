/*
 * Lays out a two-line price block on a coloured strip: the price at the top of the content
 * rectangle and, at its bottom, either the status pill or the amount line. The setters hand their
 * values to the labels and the pill or flip hidden flags, and layoutSubviews and sizeThatFits read
 * those flags. Both let the pill win when it and the amount are visible, so a change of that
 * precedence has to be made in both.
 */
#include "ViewControllers/Commerce/ProductPriceStatusCellView.h"

#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellView.h"

#include <algorithm>

namespace {

const QColor kStripColor(249, 135, 0);
// (left, top, right, bottom)
const QMarginsF kInsets(6, 4, 3, 3);
// Goes to the base class as its label gap and into the sum in sizeThatFits, so the two stay equal
// when it changes.
constexpr qreal kLineGap = 0;
constexpr qreal kPriceMinimumScale = 0.75;
constexpr float kPillAlpha = 0.1f;

QSizeF naturalSize(const RLBAttributedLabel *label)
{
    // Measured without a given width, so layoutSubviews clamps the result to the content itself.
    return PointRounding::up(label->sizeThatFits(QSizeF()));
}

} // namespace

ProductPriceStatusCellView::ProductPriceStatusCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_statusIndicator(new ProductStatusIndicatorsCellView(QRectF(), contentView()))
{
    setBackgroundColor(kStripColor);
    setContentInsets(kInsets);
    setBetweenTextLabelsGap(kLineGap);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    textLabel()->setNumberOfLines(1);
    textLabel()->setAdjustsFontSizeToFitWidth(true);
    textLabel()->setMinimumScaleFactor(kPriceMinimumScale);
    QColor pill(Qt::black);
    pill.setAlphaF(kPillAlpha);
    m_statusIndicator->setBackgroundColor(pill);
}

void ProductPriceStatusCellView::setPrice(Money price, const QColor &priceColor, Money originPrice,
                                          const QColor &originPriceColor)
{
    AttributedText line = NSAttributedStringExtensions::attributedStringWithPrice(price, priceColor, std::nullopt);
    // Strictly higher, so a list price of 50 against a price of 50 is not repeated, and its colour
    // goes unused.
    if (originPrice > price) {
        line.append(QStringLiteral(" "), {});
        line.append(NSAttributedStringExtensions::attributedStringWithStrikethroughPrice(originPrice, originPriceColor,
                                                                                         std::nullopt));
    }
    textLabel()->setAttributedText(line);
}

void ProductPriceStatusCellView::setAmountString(const QString &amount)
{
    detailTextLabel()->setText(amount);
}

void ProductPriceStatusCellView::setAmountHidden(bool hidden)
{
    detailTextLabel()->setHidden(hidden);
}

void ProductPriceStatusCellView::setStatusIndicators(const QList<ProductStatusIndicator> &indicators)
{
    m_statusIndicator->setIndicators(indicators);
}

void ProductPriceStatusCellView::setStatusIndicatorsHidden(bool hidden)
{
    m_statusIndicator->setHidden(hidden);
}

void ProductPriceStatusCellView::setNeedsLayout()
{
    JurvanCellView::setNeedsLayout();
    // The pill is a cell view with a layout of its own, so it is marked together with its
    // container.
    m_statusIndicator->setNeedsLayout();
}

qreal ProductPriceStatusCellView::secondLineHeight(qreal contentWidth) const
{
    if (!m_statusIndicator->isHidden())
        return m_statusIndicator->sizeThatFits(QSizeF(contentWidth, 0)).height();
    if (!detailTextLabel()->isHidden())
        return naturalSize(detailTextLabel()).height();
    return 0;
}

void ProductPriceStatusCellView::layoutSubviews()
{
    // The base class places the same labels, so it runs first and the frames set below replace its
    // result.
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const auto onTheLeft = [&content](QSizeF size, qreal y) {
        return QRectF(QPointF(content.left(), y), QSizeF(std::min(size.width(), content.width()), size.height()));
    };
    textLabel()->setFrame(onTheLeft(naturalSize(textLabel()), content.top()));
    if (!m_statusIndicator->isHidden()) {
        const QSizeF pill = m_statusIndicator->sizeThatFits(QSizeF(content.width(), 0));
        // Hung from the bottom edge: with the content ending at 40, a pill 16 high starts at 24.
        m_statusIndicator->setFrame(onTheLeft(pill, content.bottom() - pill.height()));
        // The pill takes the amount line's place; the base layout would draw it under the price.
        detailTextLabel()->setFrame(QRectF());
    } else if (!detailTextLabel()->isHidden()) {
        const QSizeF amount = naturalSize(detailTextLabel());
        detailTextLabel()->setFrame(onTheLeft(amount, content.bottom() - amount.height()));
    }
}

QSizeF ProductPriceStatusCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    qreal height = naturalSize(textLabel()).height();
    // The pill is measured at the width left inside the insets, as in the layout: a cell 120 wide
    // leaves 120 - 6 - 3 = 111.
    const qreal second = secondLineHeight(width - kInsets.left() - kInsets.right());
    if (height > 0 && second > 0)
        height += kLineGap;
    height += second;
    // The insets count only when the price line has a height: a price 17 high over an amount 15
    // high gives 17 + 0 + 15 + 4 + 3 = 39.
    if (naturalSize(textLabel()).height() > 0)
        height += kInsets.top() + kInsets.bottom();
    return QSizeF(width, height);
}
