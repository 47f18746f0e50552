/*
 * Copies build parameters into a property-list map under the map's own key names. A table drives
 * the top-level keys and picks the reader for each, while runtime keys are copied one at a time
 * for the caller. In both cases a null text writes nothing, but an empty text replaces the old
 * value.
 */
#include "Core/Config/BuildParameterMerge.h"

namespace {

enum class Reading { Text, StringOrNil };

struct TopLevelStep
{
    QString parameterKey;
    QString plistKey;
    Reading reading;
};

const TopLevelStep topLevelSteps[] = {
    {QStringLiteral("ad"), QStringLiteral("SHOWAD"), Reading::Text},
    {QStringLiteral("adSlot"), QStringLiteral("ADSLOTID"), Reading::Text},
    {QStringLiteral("umeng"), QStringLiteral("UMENGID"), Reading::Text},
    {QStringLiteral("intro"), QStringLiteral("APPABOUT"), Reading::Text},
    {QStringLiteral("appType"), QStringLiteral("LOGINREQUIRED"), Reading::Text},
    {QStringLiteral("theme"), QStringLiteral("THEME"), Reading::Text},
    {QStringLiteral("push"), QStringLiteral("PUSH"), Reading::Text},
    {QStringLiteral("listStyle"), QStringLiteral("GLOBALCLIPLAYOUT"), Reading::Text},
    {QStringLiteral("qr"), QStringLiteral("QRIMAGE"), Reading::StringOrNil},
    {QStringLiteral("amapKey"), QStringLiteral("AMAPKEY"), Reading::StringOrNil},
};

} // namespace

void BuildParameterMerge::mergeTopLevel(QVariantMap &plist, const BuildParameters &parameters)
{
    for (const TopLevelStep &step : topLevelSteps) {
        const QString text = step.reading == Reading::Text ? parameters.text(step.parameterKey)
                                                           : parameters.stringOrNil(step.parameterKey);
        // An "ad" of "1" becomes SHOWAD = "1"; without "ad", the SHOWAD already in the map stays.
        if (!text.isNull())
            plist.insert(step.plistKey, text);
    }
}

QString BuildParameterMerge::copyRuntimeText(QVariantMap &plist, const BuildParameters &runtime,
                                             const QString &runtimeKey, const QString &plistKey)
{
    const QString text = runtime.text(runtimeKey);
    if (!text.isNull())
        plist.insert(plistKey, text);
    // Returned even when null, so the caller can tell a skipped key from an empty text and decide
    // whether to change the live value too.
    return text;
}
