/*
 * Reads two property lists to decide which application runs, and stores the portal id and build
 * date in BuildSettings on the way. The portal list is asked first and wins whenever it has an id;
 * the other list is read only after that.
 */
#include "App/Shell/ApplicationMode.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/ConfigDictionary.h"
#include "Core/Config/MainBundle.h"

namespace {

const QString appIdKey = QStringLiteral("APPID");
const QString buildDateKey = QStringLiteral("BUILDDATE");
const QString loginRequiredKey = QStringLiteral("LOGINREQUIRED");
const QString multiAppLoginType = QStringLiteral("4");

// A list that is absent or unreadable becomes an empty dictionary, so choose sees empty texts and
// ends at the single application.
ConfigDictionary resourceList(const QString &name)
{
    return ConfigDictionary(
        ConfigDictionary::readFile(MainBundle::pathForResource(name, QStringLiteral("plist"))).value_or(QVariantMap()));
}

} // namespace

ApplicationMode::Kind ApplicationMode::choose()
{
    const ConfigDictionary portal = resourceList(QStringLiteral("portal"));
    const QString portalId = portal.text(appIdKey);
    if (!portalId.isEmpty()) {
        BuildSettings::setPortalId(portalId);
        BuildSettings::setBuildDate(portal.text(buildDateKey));
        return Kind::Portal;
    }
    // An empty id is stored explicitly, so no portal id from before survives in the process-wide
    // settings.
    BuildSettings::setPortalId(QString());
    const ConfigDictionary appInfo = resourceList(QStringLiteral("WelmAppInfo"));
    BuildSettings::setBuildDate(appInfo.text(buildDateKey));
    // The value is compared as text: "4" gives the container, while "04" or an empty text gives
    // the single application.
    return appInfo.text(loginRequiredKey) == multiAppLoginType ? Kind::MultiAppContainer : Kind::SingleApp;
}

QString ApplicationMode::name(Kind kind)
{
    switch (kind) {
    case Kind::Portal:
        return QStringLiteral("portal");
    case Kind::MultiAppContainer:
        return QStringLiteral("multi-app container");
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Kind::SingleApp:
        break;
    }
    return QStringLiteral("single app");
}
