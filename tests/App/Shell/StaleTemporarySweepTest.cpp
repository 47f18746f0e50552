#include "App/Shell/ShellTestSupport.h"

#include "Platform/Device/PhotoLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <sys/file.h>

namespace {

void leave(const QString &path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("half-writ");
}

// The application's start clears what killed atomic writes left in every folder it writes that
// way, the photo library's own folder outside the data root too; the temporary of a write still
// under way (another instance's, holding its lock) and every other file stay.
class StaleTemporarySweepTest : public ShellTest
{
protected:
    StaleTemporarySweepTest() { pf::PhotoLibrary::setFolder(photos.path()); }
    ~StaleTemporarySweepTest() override { pf::PhotoLibrary::setFolder(QString()); }

    QString inRoot(const QString &relative) const { return QDir(dataRoot.path()).filePath(relative); }

    QTemporaryDir photos;
};

TEST_F(StaleTemporarySweepTest, TheStartClearsKilledWritesTemporariesEverywhereItWrites)
{
    const QStringList stale{inRoot("Documents/hostInfo.AbC123.tmp"),
                            inRoot("Documents/Draft/ready/d1.jpg.Dd4Ee5.tmp"),
                            inRoot("Library/Caches/WelmAppInfo.plist.x1Y2z3.tmp"),
                            inRoot("Library/Caches/ImageCache/0cc175b9c0f1b6a8.Qr5tU7.tmp"),
                            inRoot("Library/Preferences/portal.defaults.k9L0m1.tmp"),
                            QDir(photos.path()).filePath("IMG_0001.jpg.Zz9Yy8.tmp")};
    const QStringList kept{inRoot("Library/Caches/ImageCache/0cc175b9c0f1b6a8"), inRoot("Documents/notes.tmp"),
                           QDir(photos.path()).filePath("IMG_0001.jpg")};
    for (const QString &path : stale + kept)
        leave(path);
    const QString held = inRoot("Library/Caches/portal.plist.Hh1Jj2.tmp");
    leave(held);
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);

    launch();

    EXPECT_TRUE(waitUntil([&] {
        return std::none_of(stale.cbegin(), stale.cend(), [](const QString &path) { return QFile::exists(path); });
    }));
    QThreadPool::globalInstance()->waitForDone(); // the sweep has been everywhere
    for (const QString &path : stale)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString &path : kept)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(held)) << "a write under way";
}

} // namespace
