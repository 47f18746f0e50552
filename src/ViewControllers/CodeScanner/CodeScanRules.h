#pragma once

#include <QString>

// What a scanned code means. Two-dimensional codes are tried in this order: an article link of
// this application ("http://host/dedorir/article/<n>/<article id>/<application id>" anywhere in
// the text), "coupon://" + coupon number, "order://" + order number, a bare order number (digits
// only: the voucher this application draws on a buyer's order page), any other "http://" link.
// Linear codes are looked up at the bar-code prefix URL. Prefixes are exact and case-sensitive.
// Coupon and order numbers are both for merchants: they need shop or coupon rights.
class CodeScanRules
{
public:
    enum class Action {
        Nothing,            // an empty number or an unknown kind of code
        OpenArticle,        // value: the article id
        CheckCouponNumber,  // value: the coupon number
        UseOrderNumber,     // value: the order number, used after a confirmation
        AskToOpenLink,      // value: the link
        OpenURL,            // value: the bar code's look-up address
        InvalidCode,        // value: the scanned text
        NoCouponRights,
        NoOrderRights,
    };

    struct Route
    {
        Action action = Action::Nothing;
        QString value;
    };

    struct Scan
    {
        QString text;
        int kind = 0;                // CodeScannerSettings::Kind
        bool merchantRights = false; // the user's shop or coupon rights
        QString prefixDomain;        // the bar-code look-up prefix
        QString appId;
    };

    static inline const QString CouponPrefix = QStringLiteral("coupon://");
    static inline const QString OrderPrefix = QStringLiteral("order://");
    static inline const QString LinkPrefix = QStringLiteral("http://");

    CodeScanRules() = delete;

    static Route route(const Scan &scan);
    // The prefix followed by the code percent-encoded as UTF-8, keeping only letters, digits and
    // "-_.[]".
    static QString barCodeURL(const QString &prefixDomain, const QString &code);

private:
    static Route routeTwoDimensional(const Scan &scan);
    static bool isBareOrderNumber(const QString &text);
};
