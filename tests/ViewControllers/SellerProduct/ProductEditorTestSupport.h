#pragma once

#include "ViewControllers/Coupon/MerchantCouponTestSupport.h"

#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditBaseViewController.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditPictures.h"

#include <QImage>
#include <QObject>

namespace producttest {

// The product editors against the sample portal, signed in as aming (2001), who owns the shop
// 6003. Saved products are heard as the opener hears them.
class ProductEditorScreenTest : public coupontest::MerchantCouponScreenTest
{
protected:
    ProductEditorScreenTest()
    {
        // Pictures go to the local server's cloud store.
        WelmAppHostInfo::info().setQnImageUploadHost(server.host());
        pf::NotificationCenter::defaultCenter().addObserver(
            &m_listener, ProductEditBaseViewController::ProductEditControllerDidConfirmProductNotification,
            [this](const pf::Notification &n) { confirmed.append(n); });
    }

    ~ProductEditorScreenTest() override
    {
        // The next test's server listens elsewhere: no kept connection may outlive this one.
        QNImageUploadService::defaultService().clearConnectionCache();
        WelmAppHostInfo::info().setQnImageUploadHost(WelmAppHostInfo::DefaultImageUploadHost);
    }

    // A picture as the crop step hands it over: a square of one colour.
    static QImage square(const QColor &colour)
    {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    static void addPictures(ProductEditBaseViewController *editor, int count)
    {
        for (int i = 0; i < count; ++i)
            editor->pictures()->appendCroppedImage(square(QColor::fromHsv(i * 40, 200, 220)));
    }
    static void type(JVSDTextView *box, const QString &text, ProductEditBaseViewController *editor)
    {
        box->setText(text);
        editor->jurvanTextViewDidChange(box);
    }
    // The saved product the last confirmation carried.
    std::shared_ptr<JurvanProduct> confirmedProduct() const
    {
        if (confirmed.isEmpty())
            return nullptr;
        return std::dynamic_pointer_cast<JurvanProduct>(
            confirmed.last().userInfo().value(ProductEditBaseViewController::ProductUserInfoKey).value<pf::CodingPtr>());
    }

    QList<pf::Notification> confirmed;

private:
    QObject m_listener;
};

} // namespace producttest
