#pragma once

#include "ViewControllers/Shared/ShopCells/JurvanShopDetailViewDelegate.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

namespace pf {
class ViewController;
} // namespace pf

class ShopDetailViewController;

// What the shop page does for the taps its header reports: follow or unfollow the shop, message
// or call the owner, open the pictures and the map. The page owns it.
class ShopDetailHeaderActions : public JurvanShopDetailViewDelegate
{
public:
    explicit ShopDetailHeaderActions(ShopDetailViewController *page);

    void shopDetailViewPerformFollowing(JurvanShopDetailView *view, bool following) override;
    void shopDetailViewPerformTaskWithId(JurvanShopDetailView *view, const QString &userId) override;
    void shopDetailViewPerformPhoneWithNumberString(JurvanShopDetailView *view, const QString &number) override;
    void shopDetailViewPerformPicturesAtIndex(JurvanShopDetailView *view, const QVariantList &pictures, int index) override;
    void shopDetailViewPerformLocationWithLatitude(JurvanShopDetailView *view, const QString &latitude,
                                                   const QString &longitude) override;

private:
    void follow(bool unfollowing);
    void push(pf::ViewController *screen);
    bool isOwnShop() const;

    QPointer<ShopDetailViewController> m_page;
};
