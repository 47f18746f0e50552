#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Controls/NumberSelectViewDelegate.h"
#include "ViewControllers/Shop/ProductItemViewDelegate.h"

#include <memory>

class JurvanProduct;
class NumberSelectView;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A product in a 320 × 95 row: picture, name, price caption and price, and a quantity stepper,
// or for a group-buy product the notice that it is ordered on its own.
class ProductItemView : public pf::View, private NumberSelectViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal Height = 95;
    static constexpr int NoPictureTag = 140716150;

    explicit ProductItemView(bool withNumberSelectView, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanProduct> &product() const { return m_product; }
    // Nothing for the record already shown; any other record is shown whole, so a refreshed
    // record of the same product updates price, caption and the stepper's maximum.
    void setProduct(const std::shared_ptr<JurvanProduct> &product);

    // The stepper's value; a value outside its bounds is not shown.
    qint64 count() const;
    void setCount(qint64 count);
    bool resignFirstResponder();

    ProductItemViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductItemViewDelegate *delegate) { m_delegate = delegate; }

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *priceTitle() const { return m_priceTitle; }
    pf::Label *priceLabel() const { return m_priceLabel; }
    NumberSelectView *numberSelectView() const { return m_numberSelectView; }
    pf::ImageView *groupIcon() const { return m_groupIcon; }
    pf::Label *groupProductIndicator() const { return m_groupProductIndicator; }
    pf::ImageView *yellowDisclosure() const { return m_yellowDisclosure; }
    // The "无图" label while the row has no picture, else null.
    pf::Label *noPictureLabel() const;

    // "价格(每人限购3件)" for an offer with a per-person limit, else "价格".
    static QString priceCaptionOf(const JurvanProduct &product);

protected:
    void layoutSubviews() override;

private:
    void setNoPic();
    void showPicture(const QString &imageId);
    void showKind(bool groupBuy);

    void numberSelectViewDidChange(NumberSelectView *view) override;
    void numberSelectViewDidBeginEdit(NumberSelectView *view) override;

    std::shared_ptr<JurvanProduct> m_product;
    pf::DelegatePointer<ProductItemViewDelegate> m_delegate;
    pf::View *m_pictureFrame;
    pf::ImageView *m_imageView;
    pf::ImageView *m_groupIcon;
    pf::Label *m_nameLabel;
    pf::View *m_separator;
    pf::Label *m_priceTitle;
    pf::Label *m_priceLabel;
    NumberSelectView *m_numberSelectView = nullptr;
    pf::Label *m_groupProductIndicator;
    pf::ImageView *m_yellowDisclosure;
};
