/*
 * Carries out the two buttons of a shop card without keeping any state. The call button shows a
 * phone sheet and records the call from the sheet's callback. The message button finds the shop's
 * owner, rules out the signed-in user, then makes a conversation screen by name, fills its
 * properties and pushes it over the asking page.
 */
#include "ViewControllers/Coupon/CouponShopCardActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

void CouponShopCardActions::call(const JurvanCoupon &coupon, pf::View *page)
{
    // Copied because the callback runs later, when the coupon reference may no longer be valid.
    const QString shopId = coupon.shopId;
    const QString phone = coupon.shopTel;
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [shopId, phone] {
        if (!shopId.isEmpty() && !phone.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(shopId, phone);
    });
    // There may be no sheet to show for the phone given.
    if (sheet)
        sheet->showInView(page);
}

bool CouponShopCardActions::message(const JurvanShop *shop, pf::ViewController *asking)
{
    // A missing shop, owner contact or user each ends in false, with nothing opened.
    const auto owner = shop && shop->owner ? shop->owner->user : nullptr;
    if (!owner)
        return false;
    // With nobody signed in there is no id to compare, and the method goes on to the conversation.
    const auto current = JurvanSDLibraryAccount::getCurrentUser();
    if (current && current->userId == owner->userId)
        return false;
    // A conversation with a person (task type 1), with a back button; made here by name, as the
    // chat folder's opener lies across a folder loop from this one.
    auto conversation = ScreenByName::make(QStringLiteral("PublicViewController"));
    ScreenByName::set(conversation.get(), "taskId", owner->userId);
    ScreenByName::set(conversation.get(), "taskType", 1);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", 1);
    if (conversation)
        conversation->setTitle(owner->userName);
    // Ownership passes to the presenter here, so the title and properties have to be set before.
    FramePresenter::push(std::move(conversation), asking);
    return true;
}
