#pragma once

#include "Core/Config/AppDelegateSharingObject.h"

#include <QString>

// Reports a share that a chat platform confirmed to the server, with the platform's vendor id
// as the target, by the kind of the shared thing, and then shows the score toast of the matching
// rule once per rule. The server's reply is not read. GUI thread.
class SharingReport
{
public:
    enum class Kind { Article, Shop, Coupon, Application, Plugin, ScriptItem, Product, Unknown };

    static constexpr int ProductShareType = 100;

    SharingReport() = delete;

    static void uploadSharingObject(const AppDelegateSharingObject &sharingObject, int vendorType);

    // A plugin page and a page's script item are told apart by the upload task they make.
    static Kind kindOf(const AppDelegateSharedEntity &entity);
    // "shareArticle" for articles, plugins and script items of type 0 or 1, "shareShop" for
    // shops and script items of type 2, "shareCoupon" for coupons and script items of type 3,
    // "shareApp" for the application; null for products and anything else.
    static QString scoreRuleTypeFor(const AppDelegateSharedEntity &entity);

private:
    static void report(const AppDelegateSharingObject &sharingObject, const QString &target);
    static void showScoreToast(const QString &ruleType);
};
