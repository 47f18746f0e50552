/*
 * Checks that the two resource lists decide the application mode, the portal id and the build
 * date. Each case writes its lists into a new folder, points MainBundle at it, calls
 * ApplicationMode::choose() and then reads BuildSettings. The folder is a process-wide setting, so
 * the test puts the old one back at the end.
 */
#include "App/Shell/ApplicationMode.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/MainBundle.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Keys and values go in unescaped, so they mustn't contain "<" or "&". An empty list still gives a
// valid document.
QByteArray plist(const QList<QPair<const char *, const char *>> &values)
{
    QByteArray body;
    for (const auto &[key, value] : values)
        body += QByteArray("<key>") + key + "</key><string>" + value + "</string>";
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + body + "</dict></plist>";
}

} // namespace

// The resource lists choose the application: a portal id first, then the login type "4".
TEST(ApplicationModeTest, TheResourceListsChooseTheMode)
{
    // The build date follows the list that decides: the portal's "20260101" wins over "x", while
    // with an empty APPID the other list's "2" is used.
    const struct
    {
        const char *name;
        QByteArray portal;
        QByteArray appInfo;
        ApplicationMode::Kind kind;
        const char *portalId;
        const char *buildDate;
    } cases[] = {
        {"portal id", plist({{"APPID", "900"}, {"BUILDDATE", "20260101"}}),
         plist({{"LOGINREQUIRED", "4"}, {"BUILDDATE", "x"}}), ApplicationMode::Kind::Portal, "900", "20260101"},
        {"empty portal id, login type 4", plist({{"APPID", ""}}), plist({{"LOGINREQUIRED", "4"}, {"BUILDDATE", "2"}}),
         ApplicationMode::Kind::MultiAppContainer, "", "2"},
        {"no portal list, login type 1", QByteArray(), plist({{"LOGINREQUIRED", "1"}}),
         ApplicationMode::Kind::SingleApp, "", ""},
        {"login type 04 is not 4", QByteArray(), plist({{"LOGINREQUIRED", "04"}}), ApplicationMode::Kind::SingleApp,
         "", ""},
        {"unreadable portal list", "<plist", plist({}), ApplicationMode::Kind::SingleApp, "", ""},
    };
    const QString previous = MainBundle::resourceFolder();
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        QTemporaryDir folder;
        for (const auto &[name, body] : {std::pair{"portal.plist", each.portal}, {"WelmAppInfo.plist", each.appInfo}}) {
            // A null body means no file at all; a broken one, such as "<plist", is still written.
            if (body.isNull())
                continue;
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(body);
        }
        MainBundle::setResourceFolder(folder.path());
        EXPECT_EQ(ApplicationMode::choose(), each.kind);
        EXPECT_EQ(BuildSettings::portalId(), QLatin1String(each.portalId));
        EXPECT_EQ(BuildSettings::buildDate(), QLatin1String(each.buildDate));
    }
    MainBundle::setResourceFolder(previous);
    // Chooses again from the restored folder, so that the last case's choice isn't left for later
    // tests.
    ApplicationMode::choose();
}
