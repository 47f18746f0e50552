#pragma once

#include "Core/Config/BuildParameters.h"

#include <QString>
#include <QVariantMap>

// The steps that the app and the portal configuration share when they merge the server's build
// parameters into their property-list copy. Keys of the copy that the parameters do not
// mention keep their values.
class BuildParameterMerge
{
public:
    BuildParameterMerge() = delete;

    // "ad", "adSlot", "umeng", "intro", "appType", "theme", "push", "listStyle" (their text),
    // "qr" and "amapKey" (texts and numbers only), each written only when it gives a text.
    static void mergeTopLevel(QVariantMap &plist, const BuildParameters &parameters);
    // Writes the runtime value's text under the copy's key when the runtime part has the key;
    // answers the text written (nil for none).
    static QString copyRuntimeText(QVariantMap &plist, const BuildParameters &runtime,
                                   const QString &runtimeKey, const QString &plistKey);
};
