#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Shop/JurvanProductTableViewCellDelegate.h"
#include "ViewControllers/Shop/ProductItemViewDelegate.h"

#include <memory>

class JurvanProduct;
class ProductItemView;

// A shop page's product row: the product with its quantity stepper between two hairlines. Every
// quantity change goes out as "FormViewControllerProductCountDidChangeNotification" (object: the
// product, user info "count"), which the shop page turns into its quantity table.
class JurvanProductTableViewCell : public pf::TableViewCell, private ProductItemViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ProductCountDidChangeNotification =
        QStringLiteral("FormViewControllerProductCountDidChangeNotification");
    static inline const QString CountKey = QStringLiteral("count");

    explicit JurvanProductTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal heightForProduct(const std::shared_ptr<JurvanProduct> &product);

    const std::shared_ptr<JurvanProduct> &product() const { return m_product; }
    // Nothing for the record already shown; a refreshed record of the same product rebinds.
    void setProduct(const std::shared_ptr<JurvanProduct> &product);
    qint64 productCount() const;
    void setProductCount(qint64 count);
    // The shop page's binding: the hairline below only, the product and its chosen quantity.
    void showProductRow(const std::shared_ptr<JurvanProduct> &product, qint64 count);
    bool resignFirstResponder();

    JurvanProductTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanProductTableViewCellDelegate *delegate) { m_delegate = delegate; }

    ProductItemView *itemView() const { return m_itemView; }
    pf::View *topGap() const { return m_topGap; }
    pf::View *bottomGap() const { return m_bottomGap; }

protected:
    void layoutSubviews() override;

private:
    void productItemViewDidChangeCount(ProductItemView *view) override;
    void productItemViewDidBeginEdit(ProductItemView *view) override;

    std::shared_ptr<JurvanProduct> m_product;
    pf::DelegatePointer<JurvanProductTableViewCellDelegate> m_delegate;
    pf::View *m_topGap;
    ProductItemView *m_itemView;
    pf::View *m_bottomGap;
};
