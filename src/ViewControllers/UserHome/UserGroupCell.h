#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <memory>

class JurvanImageView;
class SimpleGroupProduct;

// One group-buy product of a user's home: its picture at the left, the name above and the price
// "%.2f元" at the bottom beside it, both grey. Always 70 points high.
class UserGroupCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 70;
    static constexpr qreal kImageSide = 50;

    static QString priceText(const SimpleGroupProduct &product);
    // The name's and the price's frames in a content view of the size, given the price's natural
    // size.
    struct Frames {
        QRectF image;
        QRectF name;
        QRectF price;
    };
    static Frames framesFor(const QSizeF &content, const QSizeF &priceSize, const QString &name);

    UserGroupCell(qint64 style, const QString &reuseIdentifier);

    const std::shared_ptr<SimpleGroupProduct> &product() const { return m_product; }
    // Giving the product shown again changes nothing.
    void setProduct(const std::shared_ptr<SimpleGroupProduct> &product);

    pf::Label *textLabel() const { return m_name; }
    pf::Label *detailTextLabel() const { return m_price; }

    // JurvanRowCell: the row's attachment is the product.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<SimpleGroupProduct> m_product;
    QPointer<JurvanImageView> m_image;
    QPointer<pf::Label> m_name;
    QPointer<pf::Label> m_price;
};
