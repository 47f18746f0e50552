#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QString>

class JVBaseViewController;

// Opens a coupon's shop from a page with no shop page beneath it: fetches the shop's entry
// ("article/body", the page's request) and pushes what the entry routing makes of it, with
// "努力获取中…" while waiting and "获取数据失败" when nothing usable comes back. An empty shop
// id only says "数据异常".
class CouponShopOpener
{
public:
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString NoShopText = QStringLiteral("数据异常");

    CouponShopOpener() = delete;

    static void open(const QString &shopId, JVBaseViewController *page);
};
