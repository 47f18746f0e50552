/*
 * Turns a time-limited product into a two-part strip, with prices and amounts on the left and a
 * countdown or an end label on the right. The owner calls the two reload methods, which choose
 * texts and colours from the sale status, the product type and the availability flag it passes in.
 * Counting is started and stopped separately, and the countdown view reports its end through this
 * cell to the cell's own delegate. Layout and measuring both take the width of the right part from
 * the countdown view, and the left part gets what remains.
 */
#include "ViewControllers/Commerce/ProductDetailTimeIntervalCellView.h"

#include "Core/Model/RenderableGroupProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"
#include "ViewControllers/Commerce/ProductPriceStatusCellView.h"
#include "ViewControllers/Commerce/TimeLimitedSale.h"

namespace {

using namespace TimeLimitedSale;

// Serves two roles: the background of the price area while the sale runs, and the price colour on
// white before and after it.
const QColor kTimeIntervalBuyColor(249, 135, 0);
const QColor kRunningCaptionColor(207, 113, 2);
const QColor kRunningBackground(251, 237, 110);
const QColor kRunningUnitColor(116, 69, 32);
const QColor kRunningOriginPriceColor(243, 202, 172);
constexpr qreal kEndedFontSize = 14;

// Gives a null string for any other type; the title method tests for that to choose a wording
// without a name.
QString typeName(qint32 productType)
{
    switch (productType) {
    case FlashSale:
        return QStringLiteral("抢购");
    case GroupBuy:
        return QStringLiteral("拼团");
    default:
        return QString();
    }
}

} // namespace

ProductDetailTimeIntervalCellView::ProductDetailTimeIntervalCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_priceStatusCellView(new ProductPriceStatusCellView(QRectF(), contentView())),
      m_timeIntervalCellView(new TimeIntervalCellView(QRectF(), contentView())),
      m_endIndicatorLabel(new pf::Label(contentView()))
{
    // Without insets the coloured backgrounds of the two parts can reach the edges of the cell.
    setContentInsets(QMarginsF());
    m_timeIntervalCellView->setDelegate(this);
    m_endIndicatorLabel->setBackgroundColor(skinColor(SkinPalette::b));
    m_endIndicatorLabel->setText(EndedText);
    m_endIndicatorLabel->setTextColor(Qt::white);
    m_endIndicatorLabel->setTextAlignment(pf::TextAlignment::Center);
    m_endIndicatorLabel->setFont(pf::Font::system(kEndedFontSize));
    // Shares its place with the countdown, so it stays hidden until a reload says the product is
    // unavailable.
    m_endIndicatorLabel->setHidden(true);
}

ProductDetailTimeIntervalCellView::~ProductDetailTimeIntervalCellView()
{
    // The members are still usable in this body, before the base destructors run, so the countdown
    // can be stopped here.
    stopCounting();
}

// A group buy before the sale reads "距拼团开始仅剩"; a type without a name reads "距离开始仅剩：", with its own
// colon. An ended or unknown status gives a null string.
QString ProductDetailTimeIntervalCellView::timeIntervalViewTitleOfStatus(qint32 status, qint32 productType)
{
    const QString name = typeName(productType);
    if (isBeforeSale(status))
        return name.isNull() ? QStringLiteral("距离开始仅剩：") : QStringLiteral("距%1开始仅剩").arg(name);
    if (status == Running)
        return name.isNull() ? QStringLiteral("距离结束仅剩：") : QStringLiteral("距%1结束仅剩").arg(name);
    return QString();
}

QColor ProductDetailTimeIntervalCellView::timeIntervalViewTitleColorOfStatus(qint32 status)
{
    return status == Running ? kRunningCaptionColor : QColor(Qt::white);
}

QColor ProductDetailTimeIntervalCellView::timeIntervalViewBackgroundColorOfStatus(qint32 status)
{
    if (isBeforeSale(status))
        return skinColor(SkinPalette::f);
    // Every status that is neither before nor during the sale gets the same skin colour as the end
    // label.
    return status == Running ? kRunningBackground : skinColor(SkinPalette::b);
}

QColor ProductDetailTimeIntervalCellView::timeColorOfStatus(qint32 status)
{
    return status == Running ? QColor(Qt::white) : skinColor(SkinPalette::a);
}

QColor ProductDetailTimeIntervalCellView::unitColorOfStatus(qint32 status)
{
    return status == Running ? kRunningUnitColor : QColor(Qt::white);
}

QString ProductDetailTimeIntervalCellView::textOfStatus(qint32 status, qint32 amount)
{
    if (isBeforeSale(status))
        return QStringLiteral("想买人数%1人").arg(amount);
    if (status == Running || status == Ended)
        return QStringLiteral("%1件已售").arg(amount);
    return QStringLiteral("%1人").arg(amount);
}

QList<ProductStatusIndicator> ProductDetailTimeIntervalCellView::priceStatusIndicatorsOfProduct(
    const RenderableTimeLimitedBuyingProduct &product)
{
    // Unpaid orders count as joined as well. With 6 sold and 2 unpaid, joined is 8.
    const qint32 joined = product.renderGroupSellAmount() + product.renderGroupUnpayAmount();
    const QString joinedText = QString::number(joined);
    switch (product.renderType()) {
    case GroupBuy: {
        const auto *group = dynamic_cast<const RenderableGroupProduct *>(&product);
        // For a group of 10 with 8 joined, 2 are missing. A product of another class counts as a
        // group of 0, so nothing is missing once joined is 0 or more.
        const qint32 missing = (group ? group->renderGroupAmount() : 0) - joined;
        if (missing > 0)
            return {{QStringLiteral("已参团:"), joinedText, {}},
                    {QStringLiteral("还差:"), QStringLiteral("%1成团").arg(missing), {}}};
        // Reached when the group is exactly full or overfilled: 12 joined for a group of 10 gives
        // -2, which must not appear as a number.
        return {{QStringLiteral("已参团:"), joinedText, {}},
                {QStringLiteral("已成团"), QString(),
                 UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_product_group_closed"))}};
    }
    case FlashSale:
        // The remaining count is the product's own stock value and is not worked out from the
        // joined number.
        return {{QStringLiteral("已抢"), joinedText, {}},
                {QStringLiteral("仅剩"), QString::number(product.renderStock()), {}}};
    default:
        return {};
    }
}

// Shared by the three price states below, which differ only in the colours they pass and in
// whether the amount text or the indicators show.
void ProductDetailTimeIntervalCellView::setPriceArea(const RenderableTimeLimitedBuyingProduct &product,
                                                     const QColor &background, const QColor &priceColor,
                                                     const QColor &originPriceColor)
{
    m_priceStatusCellView->setBackgroundColor(background);
    m_priceStatusCellView->setPrice(product.renderPrice(), priceColor, product.renderRegularPrice(),
                                    originPriceColor);
}

void ProductDetailTimeIntervalCellView::setPriceStatusToNotStartWithProduct(
    const RenderableTimeLimitedBuyingProduct &product)
{
    setPriceArea(product, Qt::white, kTimeIntervalBuyColor, kTimeIntervalBuyColor);
    m_priceStatusCellView->setAmountString(textOfStatus(product.renderGroupStatus(), product.renderGroupWantAmount()));
    // The amount and the indicators exclude each other. Each state sets both flags, because the
    // cell may be coming from any other state.
    m_priceStatusCellView->setAmountHidden(false);
    m_priceStatusCellView->setStatusIndicatorsHidden(true);
}

void ProductDetailTimeIntervalCellView::setPriceStatusToAvailableWithProduct(
    const RenderableTimeLimitedBuyingProduct &product)
{
    setPriceArea(product, kTimeIntervalBuyColor, Qt::white, kRunningOriginPriceColor);
    m_priceStatusCellView->setAmountHidden(true);
    // Types other than group buy and flash sale give an empty list here, which also replaces
    // indicators left from an earlier product.
    m_priceStatusCellView->setStatusIndicators(priceStatusIndicatorsOfProduct(product));
    m_priceStatusCellView->setStatusIndicatorsHidden(false);
}

void ProductDetailTimeIntervalCellView::setPriceStatusToClosedWithProduct(
    const RenderableTimeLimitedBuyingProduct &product)
{
    setPriceArea(product, Qt::white, kTimeIntervalBuyColor, kTimeIntervalBuyColor);
    QString prefix;
    if (product.renderType() == GroupBuy)
        prefix = QStringLiteral("已参团");
    else if (product.renderType() == FlashSale)
        prefix = QStringLiteral("已抢购");
    // Counts only the sold amount, unlike the indicators during the sale: 6 sold and 2 unpaid in a
    // group buy read "已参团6人". A type without a prefix reads "6人".
    m_priceStatusCellView->setAmountString(QStringLiteral("%1%2人").arg(prefix).arg(product.renderGroupSellAmount()));
    m_priceStatusCellView->setAmountHidden(false);
    m_priceStatusCellView->setStatusIndicatorsHidden(true);
}

void ProductDetailTimeIntervalCellView::reloadPriceStatusWithProduct(const RenderableTimeLimitedBuyingProduct &product,
                                                                     bool isProductAvailable)
{
    // Availability is tested before the status, so a product that cannot be bought looks closed
    // even while its status still says the sale is running.
    if (!isProductAvailable)
        setPriceStatusToClosedWithProduct(product);
    else if (product.renderGroupStatus() == Running)
        setPriceStatusToAvailableWithProduct(product);
    else
        setPriceStatusToNotStartWithProduct(product);
    setNeedsLayout();
}

void ProductDetailTimeIntervalCellView::reloadTimeIntervalWithProduct(const RenderableTimeLimitedBuyingProduct &product,
                                                                      bool isProductAvailable)
{
    // The countdown and the end label occupy the same frame, so these two flags must stay
    // opposite.
    m_timeIntervalCellView->setHidden(!isProductAvailable);
    m_endIndicatorLabel->setHidden(isProductAvailable);
    const qint32 status = product.renderGroupStatus();
    // Only for these statuses is the product asked for its remaining seconds; any other status
    // shows 0.
    const bool known = isBeforeSale(status) || status == Running || status == Ended;
    const QColor unitColor = unitColorOfStatus(status);
    // The countdown is filled even when it was just hidden, because layoutSubviews() and
    // sizeThatFits() go on measuring it.
    m_timeIntervalCellView->setBackgroundColor(timeIntervalViewBackgroundColorOfStatus(status));
    m_timeIntervalCellView->setTitle(timeIntervalViewTitleOfStatus(status, product.renderType()),
                                     timeIntervalViewTitleColorOfStatus(status));
    m_timeIntervalCellView->setTimeIntervale(known ? product.properRemainSecondsOfGroupStatus() : 0,
                                             timeColorOfStatus(status), unitColor, unitColor);
    setNeedsLayout();
}

void ProductDetailTimeIntervalCellView::startCounting()
{
    // Stopping first means that a second start does not add to a countdown already under way.
    stopCounting();
    m_timeIntervalCellView->startCounting();
}

void ProductDetailTimeIntervalCellView::stopCounting()
{
    m_timeIntervalCellView->stopCounting();
}

void ProductDetailTimeIntervalCellView::timeIntervalCellViewTimerDidStop(TimeIntervalCellView *)
{
    // The delegate receives this cell, not the inner countdown view, and reloading the strip is
    // left to it.
    if (CountdownTimerCellViewDelegate *stripDelegate = m_delegate.get())
        stripDelegate->countdownTimerCellViewDidStop(this);
}

void ProductDetailTimeIntervalCellView::setNeedsLayout()
{
    JurvanCellView::setNeedsLayout();
    m_priceStatusCellView->setNeedsLayout();
    m_timeIntervalCellView->setNeedsLayout();
}

void ProductDetailTimeIntervalCellView::layoutSubviews()
{
    // The base class lays out first, because the content view's bounds are read right after it.
    JurvanCellView::layoutSubviews();
    const QRectF content = contentView()->bounds();
    // The countdown takes its own fitting width and the price area the rest: with 320 in all and a
    // countdown of 130, the countdown starts at 190 and the price area is 190 wide.
    const qreal countdownWidth = m_timeIntervalCellView->sizeThatFits(QSizeF(0, 0)).width();
    const QRectF right(content.right() - countdownWidth, content.top(), countdownWidth, content.height());
    m_timeIntervalCellView->setFrame(right);
    m_endIndicatorLabel->setFrame(right);
    m_priceStatusCellView->setFrame(
        QRectF(content.left(), content.top(), content.width() - countdownWidth, content.height()));
}

QSizeF ProductDetailTimeIntervalCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const QSizeF countdown = m_timeIntervalCellView->sizeThatFits(QSizeF(0, 0));
    // Measures the price area at the width layoutSubviews() will give it, so both must split the
    // width in the same way. Heights of 44 and 50 make the strip 50 high.
    const QSizeF price = m_priceStatusCellView->sizeThatFits(QSizeF(width - countdown.width(), 0));
    return QSizeF(width, std::max(countdown.height(), price.height()));
}
