#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>

#include <memory>

class GroupProduct;
class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A row of a user's group buys: the 90-point picture with the phase badge over its corner, the
// name in grey over as many lines as fit, and the price with the struck-through regular price
// at the bottom.
class CreatedGroupProductCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("Cell");
    static constexpr qreal kHeight = 110;
    static constexpr qreal kPictureSide = 90;

    explicit CreatedGroupProductCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    std::shared_ptr<GroupProduct> product() const { return m_product; }
    // The same product again changes nothing.
    void setProduct(const std::shared_ptr<GroupProduct> &product);
    // The regular price shows, struck through, only above the price.
    void setPrice(double price, double originPrice);
    // The badge of a phase: 0 and 1 not started, 2 running, 3 ended; none for other values.
    static QString badgeImageName(qint32 groupStatus);

    pf::ImageView *pictureView() const { return m_pictureView; }
    pf::ImageView *statusIndicator() const { return m_statusIndicator; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    RLBAttributedLabel *priceLabel() const { return m_priceLabel; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<GroupProduct> m_product;
    pf::ImageView *m_pictureView;
    pf::ImageView *m_statusIndicator;
    pf::Label *m_nameLabel;
    RLBAttributedLabel *m_priceLabel;
};
