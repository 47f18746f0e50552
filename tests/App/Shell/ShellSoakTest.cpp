#include "App/Shell/ShellTestSupport.h"

#include "App/Shell/CachedColumns.h"
#include "Core/Model/JurvanDraft.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QFileInfo>

using sample::Fault;

namespace {

const QString kStartupPath = QStringLiteral("/api/app/startup");
const QString kKeptKey = QStringLiteral("soak-kept-value");

std::shared_ptr<JurvanDraft> draftTitled(const QString &title)
{
    auto draft = std::make_shared<JurvanDraft>();
    draft->title = title;
    return draft;
}

QStringList draftTitles(const JurvanAppStatus::DraftList &drafts)
{
    QStringList titles;
    for (const auto &draft : drafts.value_or(QList<std::shared_ptr<JurvanDraft>>()))
        titles.append(draft->title);
    return titles;
}

} // namespace

// Twenty starts and stops against a server that is slow, names a dead backup host or answers the
// start-up with a broken reply, in turn; a draft is written in every run. Nothing stored before or
// during the runs is lost: the drafts, the user's defaults, the stored configuration and columns.
TEST_F(ShellTest, TwentyStartsAndStopsWithFaultsLoseNoStoredState)
{
    launch();
    pf::UserDefaults::standardUserDefaults().setObject(kKeptKey, QStringLiteral("kept"));
    stop();

    QStringList written;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        switch (run % 3) {
        case 0:
            server.faults().inject(kStartupPath, Fault::delayed(std::chrono::milliseconds(60)));
            break;
        case 1:
            server.setHosts({QString(), QStringLiteral("127.0.0.1:1"), QString()});
            break;
        default:
            server.faults().inject(kStartupPath, Fault::of(Fault::Kind::MalformedJson));
            break;
        }
        launch();
        JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
        ASSERT_TRUE(status.allDrafts.has_value());
        EXPECT_EQ(draftTitles(status.allDrafts), written);
        written.append(QStringLiteral("draft %1").arg(run));
        status.allDrafts->append(draftTitled(written.last()));
        stop();
        server.faults().clearAll();
        server.setHosts({});
    }

    JurvanAppStatus restarted;
    restarted.loadAllDrafts();
    EXPECT_EQ(draftTitles(restarted.allDrafts), written);
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey(QStringLiteral("kept")), kKeptKey);
    EXPECT_TRUE(CachedColumns::read().isArray());
    const auto configuration = WelmAppInfoManager::appInfoPlistFromCache();
    ASSERT_TRUE(configuration.has_value());
    EXPECT_EQ(configuration->value(QStringLiteral("APPID")).toString(), WelmAppInfoManager::appIdFromMainBundle());
}
