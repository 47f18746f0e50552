/*
 * Supplies the share targets and decides which of them a panel may offer. currentAbilities gathers
 * the facts from the configuration, the installed clients, the vendor list and the message
 * composer; offeredCategories turns such facts into an ordered list without looking anything up
 * itself. validShareActionCategories joins the two, so a change in the facts shows up only in a
 * list asked for afterwards.
 */
#include "ViewControllers/Shared/Share/ShareCategory.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/Device/MessageComposer.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/WeChat/WXApi.h"

ShareCategory::ShareCategory(QString icon, QString name, qint32 categoryId)
    : m_icon(std::move(icon)), m_name(std::move(name)), m_categoryId(categoryId)
{
}

// Each accessor builds its category on the first call and returns the same address from then on.
// The lists share these static objects, so callers must not delete them. A macro is used because
// QStringLiteral needs a literal at compile time.
#define SHARE_CATEGORY(function, iconName, label, id)                                               \
    ShareCategory *ShareCategory::function()                                                        \
    {                                                                                               \
        static ShareCategory category(QStringLiteral(iconName), QStringLiteral(label), id);         \
        return &category;                                                                           \
    }

SHARE_CATEGORY(wechat, "shop_share_wechat", "微信", WechatId)
SHARE_CATEGORY(roll, "shop_share_roll", "朋友圈", RollId)
SHARE_CATEGORY(weibo, "shop_share_weibo", "新浪微博", WeiboId)
SHARE_CATEGORY(qq, "shop_share_qq", "QQ", QQId)
SHARE_CATEGORY(renren, "shop_share_renren", "人人网", RenrenId)
SHARE_CATEGORY(qqweibo, "shop_share_qqweibo", "腾讯微博", QQWeiboId)
SHARE_CATEGORY(email, "shop_share_email", "邮件", EmailId)
SHARE_CATEGORY(sms, "shop_share_sms", "短信", SMSId)
SHARE_CATEGORY(qrcode, "shop_share_qrcode", "二维码", QRCodeId)
SHARE_CATEGORY(friendCategory, "product_share_friend", "好友", FriendId)

#undef SHARE_CATEGORY

QList<ShareCategory *> ShareCategory::wechatCategories(bool wechatUsable)
{
    if (!wechatUsable)
        return {};
    return {wechat(), roll()};
}

QList<ShareCategory *> ShareCategory::offeredCategories(const Abilities &abilities)
{
    // The order of the appends is the order of the result. With vendors 11 and 15 listed, no
    // usable WeChat or QQ, and a composer that can send, the result is weibo, email, sms.
    QList<ShareCategory *> offered = wechatCategories(abilities.wechatUsable);
    const auto listed = [&abilities](const QString &vendorId) { return abilities.vendorIds.contains(vendorId); };
    if (listed(SinaWeiboVendorId))
        offered << weibo();
    // QQ needs both conditions, because canShareThrough lets its vendor id through without looking
    // at a binding.
    if (listed(QQVendorId) && abilities.qqUsable)
        offered << qq();
    if (listed(TencentWeiboVendorId))
        offered << qqweibo();
    if (listed(RenrenVendorId))
        offered << renren();
    // Mail depends on no ability, so the list is never empty.
    offered << email();
    if (abilities.canSendText)
        offered << sms();
    return offered;
}

bool ShareCategory::canShareThrough(const JurvanVendor &vendor)
{
    // The QQ test comes first, so an unbound or expired QQ entry still passes; another vendor must
    // be bound and not expired.
    return vendor.vendorId == QQVendorId || (vendor.binded && !vendor.expired());
}

ShareCategory::Abilities ShareCategory::currentAbilities()
{
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    Abilities abilities;
    abilities.wechatUsable = status.isWXAvailable && WXApi::isWXAppInstalled();
    abilities.qqUsable = status.isQQAvailable && QQClient::isQQInstalled();
    // Without a vendor list the loop runs over an empty one, which leaves out the vendor targets
    // but not WeChat, mail or text messages.
    for (const std::shared_ptr<JurvanVendor> &vendor : SocialVendors::vendors().value_or(SocialVendors::VendorList()))
        if (vendor && canShareThrough(*vendor))
            abilities.vendorIds << vendor->vendorId;
    abilities.canSendText = pf::MessageComposer::current()->canSendText();
    return abilities;
}

QList<ShareCategory *> ShareCategory::validShareActionCategories()
{
    return offeredCategories(currentAbilities());
}
