#pragma once

#include <QString>

#include <memory>

class JurvanProduct;
class JurvanShop;

namespace pf {
class ViewController;
} // namespace pf

// The screens the product list opens, made by class name with what each is given. A screen that
// nobody registered makes nothing.
class ProductManagementScreens
{
public:
    ProductManagementScreens() = delete;

    static inline const QString RetailEditorClassName = QStringLiteral("ProductEditViewController");
    static inline const QString GroupEditorClassName = QStringLiteral("GroupProductEditViewController");
    static inline const QString GroupSelectionClassName = QStringLiteral("GroupProductSelectViewController");
    static inline const QString RecommendationClassName = QStringLiteral("ProductRecommendViewController");
    static inline const QString ColumnApplicationClassName = QStringLiteral("ProductClipsViewController");
    static inline const QString PaymentSettingsClassName = QStringLiteral("PaymentSettingViewController");
    static inline const QString NewProductTitle = QStringLiteral("添加商品");
    static inline const QString NewGroupProductTitle = QStringLiteral("创建团购");
    static inline const QString EditProductTitle = QStringLiteral("编辑商品");

    // A new retail product of the shop.
    static std::unique_ptr<pf::ViewController> newProductEditor(const std::shared_ptr<JurvanShop> &shop);
    // The editor of the product's kind: group buys (type 2) get the group editor.
    static std::unique_ptr<pf::ViewController> productEditor(const std::shared_ptr<JurvanProduct> &product,
                                                             const std::shared_ptr<JurvanShop> &shop);
    static std::unique_ptr<pf::ViewController> groupProductSelection(const std::shared_ptr<JurvanShop> &shop);
    static std::unique_ptr<pf::ViewController> recommendation(const std::shared_ptr<JurvanProduct> &product);
    // withBackButton: the column application shows a back arrow (opened from a row or the batch).
    static std::unique_ptr<pf::ViewController> columnApplication(const std::shared_ptr<JurvanProduct> &product,
                                                                 bool withBackButton);
    // Several products at once, ids joined with ",".
    static std::unique_ptr<pf::ViewController> columnApplication(const QString &productIds);
    static std::unique_ptr<pf::ViewController> paymentSettings(const std::shared_ptr<JurvanShop> &shop);
};
