/*
 * Each function makes one screen through made() by its registered class name, hands it the records
 * it needs as named properties through give(), and returns it to the caller, who owns it. No
 * concrete screen class is included, so the class name and the property name strings are the whole
 * contract with the opened screen. When nothing is made, the null pointer passes through the later
 * steps untouched and reaches the caller.
 */
#include "ViewControllers/Seller/ProductManagement/ProductManagementScreens.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

namespace {

constexpr qint32 kGroupProductType = 2;
constexpr int kBackArrowButton = 1;

std::unique_ptr<pf::ViewController> made(const QString &className, const QString &title = {})
{
    auto screen = ScreenByName::make(className);
    if (screen && !title.isNull()) {
        // A null title, the default, leaves the screen's own title and bottom bar setting as they
        // are; the bar is hidden only together with a title.
        screen->setTitle(title);
        screen->setHidesBottomBarWhenPushed(true);
    }
    return screen;
}

// Does nothing for a null screen or a null record, so callers need not check what made() returned,
// and a missing shop leaves the property unset.
void give(pf::ViewController *screen, const char *property, const pf::CodingPtr &record)
{
    if (screen && record)
        ScreenByName::set(screen, property, QVariant::fromValue(record));
}

} // namespace

std::unique_ptr<pf::ViewController> ProductManagementScreens::newProductEditor(const std::shared_ptr<JurvanShop> &shop)
{
    auto editor = made(RetailEditorClassName, NewProductTitle);
    give(editor.get(), "shop", shop);
    return editor;
}

std::unique_ptr<pf::ViewController> ProductManagementScreens::productEditor(const std::shared_ptr<JurvanProduct> &product,
                                                                           const std::shared_ptr<JurvanShop> &shop)
{
    // The product must not be null here, since its type picks the editor: type 2 gives the group
    // editor, any other type the retail one.
    auto editor = made(product->type == kGroupProductType ? GroupEditorClassName : RetailEditorClassName,
                       EditProductTitle);
    give(editor.get(), "product", product);
    give(editor.get(), "shop", shop);
    return editor;
}

std::unique_ptr<pf::ViewController> ProductManagementScreens::groupProductSelection(const std::shared_ptr<JurvanShop> &shop)
{
    auto selection = made(GroupSelectionClassName, NewGroupProductTitle);
    give(selection.get(), "shop", shop);
    return selection;
}

std::unique_ptr<pf::ViewController> ProductManagementScreens::recommendation(const std::shared_ptr<JurvanProduct> &product)
{
    auto recommendation = made(RecommendationClassName);
    give(recommendation.get(), "product", product);
    return recommendation;
}

std::unique_ptr<pf::ViewController> ProductManagementScreens::columnApplication(const std::shared_ptr<JurvanProduct> &product,
                                                                               bool withBackButton)
{
    auto application = made(ColumnApplicationClassName);
    give(application.get(), "product", product);
    if (withBackButton && application)
        ScreenByName::set(application.get(), "leftNaviButtonType", kBackArrowButton);
    return application;
}

std::unique_ptr<pf::ViewController> ProductManagementScreens::columnApplication(const QString &productIds)
{
    auto application = made(ColumnApplicationClassName);
    if (application) {
        ScreenByName::set(application.get(), "productIds", productIds);
        ScreenByName::set(application.get(), "leftNaviButtonType", kBackArrowButton);
    }
    return application;
}

std::unique_ptr<pf::ViewController> ProductManagementScreens::paymentSettings(const std::shared_ptr<JurvanShop> &shop)
{
    auto settings = made(PaymentSettingsClassName);
    give(settings.get(), "shop", shop);
    return settings;
}
