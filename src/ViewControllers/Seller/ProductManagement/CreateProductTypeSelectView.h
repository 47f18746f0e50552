#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectViewDelegate.h"

class CreateProductTypeSelectItemView;

// The pop-up of product management's add button: a retail product and a group buy side by side
// across the top 60 points, over a dimming mask that fills the rest. It keeps no state.
class CreateProductTypeSelectView : public pf::View
{
    Q_OBJECT

public:
    static constexpr int RetailProductIndex = 0;
    static constexpr int GroupProductIndex = 1;

    explicit CreateProductTypeSelectView(const QRectF &frame, QWidget *parent = nullptr);

    CreateProductTypeSelectViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CreateProductTypeSelectViewDelegate *delegate) { m_delegate = delegate; }

    pf::View *maskView() const { return m_maskView; }
    CreateProductTypeSelectItemView *productItemView() const { return m_productItemView; }
    CreateProductTypeSelectItemView *groupProductItemView() const { return m_groupProductItemView; }
    pf::View *dividerView() const { return m_dividerView; }

protected:
    void layoutSubviews() override;

private:
    CreateProductTypeSelectItemView *newItem(const QString &imageName, const QString &title, int index);
    void maskTapped();
    void itemTapped(int index);

    pf::DelegatePointer<CreateProductTypeSelectViewDelegate> m_delegate;
    pf::View *m_maskView;
    CreateProductTypeSelectItemView *m_productItemView;
    CreateProductTypeSelectItemView *m_groupProductItemView;
    pf::View *m_dividerView;
};
