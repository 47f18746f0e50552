#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QString>

#include <memory>

class SimpleGroupProduct;

namespace pf {
class Button;
class ImageView;
class Label;
} // namespace pf

// A card for one group-buy product of a post's author: its picture, its name over several lines,
// its price, and the "去看看" button kept at the card's bottom-right corner. GUI thread.
class GroupProductCardView : public pf::View
{
    Q_OBJECT

public:
    static constexpr QSizeF kSize{285.5, 72};
    static constexpr QRectF kImageFrame{57, 11, 50, 50};
    static constexpr QSizeF kButtonSize{61, 26};
    static constexpr qreal kButtonRight = 23;
    static constexpr qreal kButtonBottom = 10;
    static constexpr qreal kTextGap = 10;
    static inline const QString ButtonTitle = QStringLiteral("去看看");
    static inline const QColor PriceColor{0xF9, 0x87, 0x00};

    explicit GroupProductCardView(const QRectF &frame, QWidget *parent = nullptr);

    const std::shared_ptr<SimpleGroupProduct> &product() const { return m_product; }
    void setSimpleGroupProduct(const std::shared_ptr<SimpleGroupProduct> &product);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *priceLabel() const { return m_priceLabel; }
    pf::Button *button() const { return m_button; }

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_backgroundView;
    pf::ImageView *m_imageView;
    pf::Label *m_nameLabel;
    pf::Label *m_priceLabel;
    pf::Button *m_button;
    std::shared_ptr<SimpleGroupProduct> m_product;
};
