#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBarDelegate.h"

class ProductActionLabel;

// The six batch actions side by side along the bottom of the product list, each a sixth of the
// width less 10 points; off, none reacts.
class ProductManagementBatchActionBar : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 49;
    static constexpr int kFirstTag = 1;
    static inline const QColor TitleColor{0x43, 0x43, 0x43};

    explicit ProductManagementBatchActionBar(const QRectF &frame, QWidget *parent = nullptr);

    ProductManagementBatchActionBarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductManagementBatchActionBarDelegate *delegate) { m_delegate = delegate; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Index 0 to 5.
    ProductActionLabel *action(int index);

protected:
    void layoutSubviews() override;

private:
    ProductActionLabel *actionLabelWithTitle(const QString &title, int tag);
    void actionTapped(ProductActionLabel *action);

    bool m_enabled = true;
    pf::DelegatePointer<ProductManagementBatchActionBarDelegate> m_delegate;
    pf::View *m_hairline;
};
