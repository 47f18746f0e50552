#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Countdown/TimeIntervalCellViewDelegate.h"
#include "ViewControllers/Commerce/CountdownTimerCellViewDelegate.h"
#include "ViewControllers/Commerce/ProductStatusIndicator.h"

#include <QColor>
#include <QList>

#include <optional>

class ProductPriceStatusCellView;
class RenderableTimeLimitedBuyingProduct;
class TimeIntervalCellView;

namespace pf {
class Label;
} // namespace pf

// The strip under a time-limited product's pictures: the price and sale state on the left, the
// countdown on the right, or "已结束" there once the product cannot be bought. Texts and colours
// follow the sale status (0 and 1 before the sale, 2 during it, 3 after it). Reloading never
// starts counting: the page does.
class ProductDetailTimeIntervalCellView : public JurvanCellView, public TimeIntervalCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString EndedText = QStringLiteral("已结束");

    explicit ProductDetailTimeIntervalCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ProductDetailTimeIntervalCellView() override;

    CountdownTimerCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CountdownTimerCellViewDelegate *delegate) { m_delegate = delegate; }
    ProductPriceStatusCellView *priceStatusCellView() const { return m_priceStatusCellView; }
    TimeIntervalCellView *timeIntervalCellView() const { return m_timeIntervalCellView; }
    pf::Label *endIndicatorLabel() const { return m_endIndicatorLabel; }

    void reloadPriceStatusWithProduct(const RenderableTimeLimitedBuyingProduct &product, bool isProductAvailable);
    void reloadTimeIntervalWithProduct(const RenderableTimeLimitedBuyingProduct &product, bool isProductAvailable);
    void startCounting();
    void stopCounting();
    void timeIntervalCellViewTimerDidStop(TimeIntervalCellView *cellView) override;
    void setNeedsLayout();

    // The caption of the countdown for a status and product type; null when it has none.
    static QString timeIntervalViewTitleOfStatus(qint32 status, qint32 productType);
    static QColor timeIntervalViewTitleColorOfStatus(qint32 status);
    static QColor timeIntervalViewBackgroundColorOfStatus(qint32 status);
    static QColor timeColorOfStatus(qint32 status);
    static QColor unitColorOfStatus(qint32 status);
    // "想买人数12人" before the sale, "12件已售" during and after it, "12人" otherwise.
    static QString textOfStatus(qint32 status, qint32 amount);
    static QList<ProductStatusIndicator> priceStatusIndicatorsOfProduct(const RenderableTimeLimitedBuyingProduct &product);

    void setPriceStatusToNotStartWithProduct(const RenderableTimeLimitedBuyingProduct &product);
    void setPriceStatusToAvailableWithProduct(const RenderableTimeLimitedBuyingProduct &product);
    void setPriceStatusToClosedWithProduct(const RenderableTimeLimitedBuyingProduct &product);

    // The given width (the application frame's for 0); the taller of the two parts.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void setPriceArea(const RenderableTimeLimitedBuyingProduct &product, const QColor &background,
                      const QColor &priceColor, const QColor &originPriceColor);

    pf::DelegatePointer<CountdownTimerCellViewDelegate> m_delegate;
    ProductPriceStatusCellView *m_priceStatusCellView;
    TimeIntervalCellView *m_timeIntervalCellView;
    pf::Label *m_endIndicatorLabel;
};
