/*
 * Merges the server's build parameters into a property-list map and collects the matching changes
 * for the live manager. The shared top-level keys go first, then the runtime part if there is one:
 * a table drives the plain copies, and code handles the values that need a default or a rule. No
 * manager is touched here, since the changes are closures for the caller to run in list order,
 * with the switcher update last.
 */
#include "Core/Config/AppInfoMerge.h"

#include "Core/Config/BuildParameterMerge.h"
#include "Core/Config/WelmAppInfoManager.h"

namespace {

using Setter = void (*)(WelmAppInfoManager &, const QString &);

// Only the exact text "1" counts as on; "0", "true" and an empty text are all off.
bool isOne(const QString &text)
{
    return text == QLatin1String("1");
}

// Runtime values copied as their text, with the live property each one sets (if any).
struct RuntimeStep
{
    QString runtimeKey;
    QString plistKey;
    Setter live;
};

// A null setter means that the step only fills the map and queues no live change. The order of the
// rows is also the order of the queued changes.
const RuntimeStep runtimeSteps[] = {
    {QStringLiteral("naviBgImg"), QStringLiteral("NAVIBIGIMG"), nullptr},
    {QStringLiteral("noteStyle"), QStringLiteral("ARTICLENOTESTYLE"), nullptr},
    {QStringLiteral("share"), QStringLiteral("GLOBALSHARE"), nullptr},
    {QStringLiteral("qqKey"), QStringLiteral("QQAppId"),
     [](WelmAppInfoManager &m, const QString &text) { m.settings().qqAppId = text; }},
    {QStringLiteral("wxKey"), QStringLiteral("WXAPPID"),
     [](WelmAppInfoManager &m, const QString &text) { m.settings().wxKey = text; }},
    {QStringLiteral("barURL"), QStringLiteral("BARURL"),
     [](WelmAppInfoManager &m, const QString &text) { m.settings().barURL = text; }},
    {QStringLiteral("splashAdSlot"), QStringLiteral("SplashAdSlotId"),
     [](WelmAppInfoManager &m, const QString &text) { m.settings().splashAdSlotId = text; }},
    {QStringLiteral("order"), QStringLiteral("SUPPORTORDER"),
     [](WelmAppInfoManager &m, const QString &text) { m.settings().supportOrderFunction = isOne(text); }},
    {QStringLiteral("region"), QStringLiteral("SUPPORTREGION"),
     [](WelmAppInfoManager &m, const QString &text) { m.setSupportMultiRegion(isOne(text)); }},
    {QStringLiteral("sms"), QStringLiteral("COUPONNOTNEEDBINDPHONE"),
     [](WelmAppInfoManager &m, const QString &text) { m.setCouponNotNeedBindPhone(isOne(text)); }},
};

// The text is captured by value, so the change can still run after the parameters are gone. The
// setter is a plain function pointer, so only lambdas without captures fit.
AppInfoMerge::LiveChange liveChange(Setter setter, const QString &text)
{
    return [setter, text](WelmAppInfoManager &manager) { setter(manager, text); };
}

} // namespace

QList<AppInfoMerge::LiveChange> AppInfoMerge::merge(QVariantMap &plist, const BuildParameters &parameters)
{
    QList<LiveChange> changes;
    BuildParameterMerge::mergeTopLevel(plist, parameters);
    const QString ad = parameters.text(QStringLiteral("ad"));
    // Null means that no text was given and queues nothing. An empty text is not null: it still
    // queues a change, which turns the ads off.
    if (!ad.isNull())
        changes.append(liveChange([](WelmAppInfoManager &m, const QString &text) { m.settings().showAd = isOne(text); }, ad));
    const QString adSlot = parameters.text(QStringLiteral("adSlot"));
    if (!adSlot.isNull())
        changes.append(liveChange([](WelmAppInfoManager &m, const QString &text) { m.settings().adslotId = text; }, adSlot));
    // The title image follows the theme in use, not the one just merged.
    changes.append([](WelmAppInfoManager &m) {
        m.settings().showFeedTitleImage = m.theme() == AppInfoSettings::FeedTitleImageTheme;
    });
    if (const auto runtime = parameters.runtime())
        mergeRuntime(plist, *runtime, changes);
    // The values are copied into the closure because parameters is only a reference, and the
    // change may run after merge() has returned.
    changes.append([values = parameters.values()](WelmAppInfoManager &m) { m.updateSwitcherAppInfo(values); });
    return changes;
}

void AppInfoMerge::mergeRuntime(QVariantMap &plist, const BuildParameters &runtime, QList<LiveChange> &changes)
{
    for (const RuntimeStep &step : runtimeSteps) {
        const QString text = BuildParameterMerge::copyRuntimeText(plist, runtime, step.runtimeKey, step.plistKey);
        // The map is already written at this point. For example, a runtime "order" of "1" stores
        // SUPPORTORDER as "1" and queues supportOrderFunction = true.
        if (!text.isNull() && step.live)
            changes.append(liveChange(step.live, text));
    }
    const QString naviStyle = naviStyleText(runtime);
    if (!naviStyle.isNull())
        plist.insert(QStringLiteral("MAINNAVISTYLE"), naviStyle);

    QString userAddr = runtime.stringOrNil(QStringLiteral("addr"));
    // isEmpty() covers null too, so unlike the other values a missing or empty address replaces
    // the old one with the default, both in the map and in the manager.
    if (userAddr.isEmpty())
        userAddr = WelmAppInfoManager::DefaultUserAddr;
    plist.insert(QStringLiteral("USERADDR"), userAddr);
    changes.append(liveChange([](WelmAppInfoManager &m, const QString &text) { m.setUserAddr(text); }, userAddr));

    const QString pay = runtime.stringOrNil(QStringLiteral("pay"));
    // Without a value, the map and the manager keep their payment setting; there is no default as
    // there is for the address.
    if (!pay.isNull()) {
        plist.insert(QStringLiteral("SUPPORTPAY"), pay);
        changes.append(liveChange([](WelmAppInfoManager &m, const QString &text) { m.setPay(isOne(text)); }, pay));
    }
}

// Folds "navi", "hnav" and "blockType" into one style number. With navi "0", hnav decides: "1"
// gives "3", "2" gives "4", and anything else, null included, gives "0". With another navi,
// blockType "2" gives "2" and the rest give "1". So navi "0" with hnav "2" is stored as "4", and
// navi "1" without a blockType as "1".
QString AppInfoMerge::naviStyleText(const BuildParameters &runtime)
{
    const QString navi = runtime.text(QStringLiteral("navi"));
    // Null stands apart from the style numbers, so that the caller can leave MAINNAVISTYLE
    // untouched.
    if (navi.isNull())
        return {};
    if (navi == QLatin1String("0")) {
        const QString hnav = runtime.text(QStringLiteral("hnav"));
        if (hnav == QLatin1String("1"))
            return QStringLiteral("3");
        return hnav == QLatin1String("2") ? QStringLiteral("4") : QStringLiteral("0");
    }
    return runtime.text(QStringLiteral("blockType")) == QLatin1String("2") ? QStringLiteral("2")
                                                                         : QStringLiteral("1");
}
