#pragma once

#include "Platform/Foundation/Coding.h"
#include "UICommon/Cells/JurvanCellView.h"

#include <QString>

#include <optional>

class RenderableProduct;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One product of a commerce list: the square picture with a status badge over its corner, the
// name on up to two lines, the price with the struck-through regular price, and a line of deals,
// reviews and distance in thirds. It keeps the product it shows as its data, for the owner's tap
// handler.
class CommercialCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal ImageSide = 75;
    static constexpr QSizeF BadgeSize{50, 46};
    static inline const QString SoldOutImageName = QStringLiteral("icon_flashSaleProduct_soldout");

    explicit CommercialCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const pf::CodingPtr &data() const { return m_data; }
    void setData(const pf::CodingPtr &data) { m_data = data; }
    pf::Label *soldLabel() const { return m_soldLabel; }
    pf::Label *commentsCountLabel() const { return m_commentsCountLabel; }
    pf::Label *distanceLabel() const { return m_distanceLabel; }
    pf::ImageView *statusIndicator() const { return m_statusIndicator; }

    // An image id; null shows the placeholder.
    void setImage(const QString &imageId);
    // Null shows as empty; lines 4 points apart, the tail truncated.
    void setTitle(const QString &title);
    // The regular price shows, struck through, only above the price.
    void setPrice(double price, double originPrice);
    // "成交 3", "评价数 2" and the distance text (null empties it).
    void setFinishTotal(qint32 finishTotal, qint32 reviewsCount, const QString &distance);
    // True hides the distance; nullopt shows it.
    void setDistanceHiddenValue(std::optional<bool> hidden);

    // The badge of an offer's phase (0 and 1 not started, 2 running, 3 ended) for a flash sale
    // (1) or a group buy (2); only "ended" has a badge for other kinds. Null for none.
    static QString imageForStatus(qint32 status, qint32 productType);
    // Shown, the badge is the sold-out one or the phase's (a phase without one leaves it empty).
    void setStatusIndicatorHidden(bool hidden, qint32 status, qint32 productType, bool soldOut);
    // Picture, name, price, statistics and, for a flash sale or group buy, the badge; a retail
    // product hides the badge.
    void setProduct(const RenderableProduct &product);

    // The screen's width by the picture and the insets (95).
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *newStatisticLabel();

    pf::CodingPtr m_data;
    pf::Label *m_soldLabel;
    pf::Label *m_commentsCountLabel;
    pf::Label *m_distanceLabel;
    pf::ImageView *m_statusIndicator;
};
