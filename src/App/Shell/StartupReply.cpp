/*
 * Turns the answer to a start-up call into a StartupReply in a single pass. A transport error, a
 * reply that is not an object and a refusal are tested in that order; the first that applies sets
 * the failure and returns with the other members at their defaults. Otherwise each key is looked
 * up on its own, so an absent one does not make the reply fail.
 */
#include "App/Shell/StartupReply.h"

#include "App/Shell/SplashAdvertisement.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Config/JurvanVersionInfo.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QStringList>

namespace {

QString textOf(const QJsonObject &dictionary, const QString &key)
{
    return JurvanAPIUtil::stringOrNilOfData(dictionary.value(key));
}

// The number reading is tried first: 0 is off and any other number is on. Failing that, the text
// "1" is on and other text is off. A value that gives neither returns nullopt, so "not sent" stays
// apart from "off".
std::optional<bool> switchOf(const QJsonValue &value)
{
    const auto number = JurvanAPIUtil::numberOrNilOfData(value);
    if (number)
        return *number != 0;
    const QString text = JurvanAPIUtil::stringOrNilOfData(value);
    return text.isNull() ? std::nullopt : std::optional<bool>(text == QLatin1String("1"));
}

// Carries the same domain and code as the unreadable reply in read(), so only the description
// tells the two apart. An absent or empty "message" gets a fixed text.
pf::Error refusal(const QJsonValue &reply)
{
    QString message = textOf(reply.toObject(), QStringLiteral("message"));
    if (message.isEmpty())
        message = QStringLiteral("服务器拒绝了启动请求");
    return pf::Error::withDescription(JurvanUnsucceedErrorDomain, 10002, message);
}

void readBuildParameters(StartupReply &startup, const QJsonObject &reply)
{
    const QJsonValue buildParam = reply.value(QStringLiteral("buildParam"));
    if (!buildParam.isObject())
        return;
    startup.buildParam = buildParam;
    startup.qr = textOf(buildParam.toObject(), QStringLiteral("qr"));
    // toObject() gives an empty object for a value that is not one, so a missing runtime needs no
    // check of its own.
    const QJsonValue runtime = buildParam.toObject().value(QStringLiteral("runtime"));
    startup.showLoc = switchOf(runtime.toObject().value(QStringLiteral("showLoc")));
}

} // namespace

QStringList StartupReply::launchParts()
{
    return {QStringLiteral("build"), QStringLiteral("version"), QStringLiteral("user"), QStringLiteral("feed"),
            QStringLiteral("navi"),  QStringLiteral("css"),     QStringLiteral("score")};
}

StartupReply StartupReply::read(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    StartupReply startup;
    if (error) {
        startup.failure = error;
        return startup;
    }
    if (!reply.isObject()) {
        startup.failure = pf::Error::withDescription(JurvanUnsucceedErrorDomain, 10002,
                                                     QStringLiteral("服务器的启动数据无法识别"));
        return startup;
    }
    if (JurvanServiceRefusal::isRefusal(reply)) {
        startup.failure = refusal(reply);
        return startup;
    }
    const QJsonObject dictionary = reply.toObject();
    readBuildParameters(startup, dictionary);
    // Tests whether the switch was sent, not its value: a runtime switch of 0 beats a 1 at the top
    // level of the reply.
    if (!startup.showLoc)
        startup.showLoc = switchOf(dictionary.value(QStringLiteral("showLoc")));
    startup.dmURL = textOf(dictionary, QStringLiteral("dmURL"));
    startup.scoreRules = dictionary.value(QStringLiteral("scoreRules"));
    if (const QJsonValue settings = dictionary.value(QStringLiteral("setting")); settings.isObject())
        startup.settings = settings.toObject();
    startup.naviTitleImage = textOf(dictionary, QStringLiteral("naviTitleImg"));
    startup.css = dictionary.value(QStringLiteral("css"));
    if (const QJsonValue columns = dictionary.value(QStringLiteral("columns"));
        columns.isArray() && !columns.toArray().isEmpty())
        startup.columns = columns;
    // Stays Undefined when the user part or its vendors are missing, which is how the store knows
    // to skip them.
    startup.vendors = dictionary.value(QStringLiteral("user")).toObject().value(QStringLiteral("vendors"));
    startup.version = JurvanVersionInfo::fromDictionary(dictionary.value(QStringLiteral("version")));
    startup.headlineAds = HalfRectHeadlineAds::read(dictionary.value(QStringLiteral("hl")));
    if (dictionary.contains(QStringLiteral("splash")))
        startup.splashImageId = SplashAdvertisement::imageIdOf(dictionary.value(QStringLiteral("splash")));
    startup.feed = HomeFeedReply::read(dictionary.value(QStringLiteral("feed")));
    return startup;
}
