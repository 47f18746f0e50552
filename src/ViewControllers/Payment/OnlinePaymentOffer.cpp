/*
 * Turns the state of configuration, shop and payment apps into what the online payment row shows.
 * current() reads the live state into four flags, and of() decides from those flags alone.
 */
#include "ViewControllers/Payment/OnlinePaymentOffer.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "Vendors/WeChat/WXPayAPI.h"

OnlinePaymentOffer OnlinePaymentOffer::of(const Situation &situation)
{
    OnlinePaymentOffer offer;
    // When application and shop both refuse, the application's suffix wins, because this returns
    // before the shop is tested.
    if (!situation.appAllowsPayment) {
        offer.suffix = AppRefusesSuffix;
        offer.greyed = true;
        return offer;
    }
    if (!situation.shopTakesOnlinePayment) {
        offer.suffix = ShopRefusesSuffix;
        offer.greyed = true;
        return offer;
    }
    const bool usable = situation.weChatUsable || situation.alipayUsable;
    // One usable app is enough: WeChat false and Alipay true give true here, no suffix and a row
    // that isn't greyed.
    offer.hasPaymentClient = usable;
    offer.greyed = !usable;
    if (!usable)
        offer.suffix = NoClientSuffix;
    return offer;
}

OnlinePaymentOffer::Situation OnlinePaymentOffer::current(bool shopTakesOnlinePayment)
{
    const WelmAppInfoManager &config = WelmAppInfoManager::defaultManager();
    Situation situation;
    situation.appAllowsPayment = config.pay();
    situation.shopTakesOnlinePayment = shopTakesOnlinePayment;
    situation.weChatUsable = WXPayAPI::isWechatInstalled() && config.supportWXPay();
    situation.alipayUsable = AlipayAPI::isAlipayInstalled() && config.supportAlipay();
    return situation;
}
