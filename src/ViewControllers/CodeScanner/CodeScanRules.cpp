/*
 * Turns a scanned text and its kind into an action with a value, without side effects. Linear
 * codes become a look-up address, or an invalid code when no prefix is set; two-dimensional ones
 * go through ordered tests where the first match wins. A kind that is neither yields the default
 * route, Nothing.
 */
#include "ViewControllers/CodeScanner/CodeScanRules.h"

#include "ViewControllers/CodeScanner/CodeScannerSettings.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

const QRegularExpression &articleLinkExpression()
{
    static const QRegularExpression expression(QStringLiteral("http://[^/]+/dedorir/article/[\\d]+/([\\d]+)/([\\d]+)"));
    return expression;
}

} // namespace

CodeScanRules::Route CodeScanRules::route(const Scan &scan)
{
    if (scan.kind == CodeScannerSettings::TwoDimensional)
        return routeTwoDimensional(scan);
    if (scan.kind != CodeScannerSettings::Linear)
        return {};
    if (scan.prefixDomain.isEmpty())
        return {Action::InvalidCode, scan.text};
    return {Action::OpenURL, barCodeURL(scan.prefixDomain, scan.text)};
}

CodeScanRules::Route CodeScanRules::routeTwoDimensional(const Scan &scan)
{
    const QRegularExpressionMatch article = articleLinkExpression().match(scan.text);
    // For a path ending "/article/5/42/7", application id 7 opens article 42. Under another id the
    // text falls through to the later tests and can still be offered as a plain link.
    if (article.hasMatch() && article.captured(2) == scan.appId)
        return {Action::OpenArticle, article.captured(1)};
    for (const auto &[prefix, action, refusal] :
         {std::tuple{CouponPrefix, Action::CheckCouponNumber, Action::NoCouponRights},
          std::tuple{OrderPrefix, Action::UseOrderNumber, Action::NoOrderRights}}) {
        if (!scan.text.startsWith(prefix))
            continue;
        if (!scan.merchantRights)
            return {refusal, {}};
        const QString number = scan.text.mid(prefix.size());
        return number.isEmpty() ? Route{} : Route{action, number};
    }
    if (isBareOrderNumber(scan.text))
        return scan.merchantRights ? Route{Action::UseOrderNumber, scan.text} : Route{Action::NoOrderRights, {}};
    if (scan.text.startsWith(LinkPrefix))
        return {Action::AskToOpenLink, scan.text};
    return {Action::InvalidCode, scan.text};
}

bool CodeScanRules::isBareOrderNumber(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString CodeScanRules::barCodeURL(const QString &prefixDomain, const QString &code)
{
    // "~" is listed because Qt would leave it as it is: "a~[1]/b" becomes "a%7E[1]%2Fb".
    return prefixDomain + QString::fromLatin1(QUrl::toPercentEncoding(code, "[]", "~"));
}
