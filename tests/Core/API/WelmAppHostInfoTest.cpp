#include "Core/Config/WelmAppHostInfo.h"
#include "Core/CoreTestSupport.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/KeyedArchiver.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WelmAppHostInfoTest : public ::testing::Test
{
protected:
    QString path() const { return QDir(dir.path()).filePath(QStringLiteral("hostInfo")); }

    QTemporaryDir dir;
};

TEST_F(WelmAppHostInfoTest, WithoutAnArchiveEveryFieldHasItsDefault)
{
    const auto table = WelmAppHostInfo::loadedFromFile(path());
    EXPECT_EQ(table->dmURL(), WelmAppHostInfo::DefaultHostsDocumentURL);
    EXPECT_EQ(table->mainHost(), WelmAppHostInfo::DefaultMainHost);
    EXPECT_EQ(table->backupHost(), WelmAppHostInfo::DefaultBackupHost);
    EXPECT_EQ(table->imageHost(), WelmAppHostInfo::DefaultImageHost);
    EXPECT_EQ(table->qnImageUploadHost(), WelmAppHostInfo::DefaultImageUploadHost);
}

TEST_F(WelmAppHostInfoTest, ArchivedFieldsStayAndEmptyOnesTakeTheirDefault)
{
    WelmAppHostInfo stored;
    stored.setMainHost(QStringLiteral("main.test:81"));
    stored.setBackupHost(QStringLiteral(""));
    ASSERT_TRUE(stored.writeToFile(path()));

    const auto table = WelmAppHostInfo::loadedFromFile(path());
    EXPECT_EQ(table->mainHost(), QStringLiteral("main.test:81"));
    EXPECT_EQ(table->backupHost(), WelmAppHostInfo::DefaultBackupHost);
    EXPECT_EQ(table->dmURL(), WelmAppHostInfo::DefaultHostsDocumentURL);
}

TEST_F(WelmAppHostInfoTest, ADirectoryOrACorruptFileGivesTheDefaults)
{
    QDir(dir.path()).mkpath(QStringLiteral("hostInfo"));
    EXPECT_EQ(WelmAppHostInfo::loadedFromFile(path())->mainHost(), WelmAppHostInfo::DefaultMainHost);

    QDir(path()).removeRecursively();
    ASSERT_TRUE(pf::AtomicFile::write(path(), QByteArray("\xff\x01 not an archive")));
    EXPECT_EQ(WelmAppHostInfo::loadedFromFile(path())->mainHost(), WelmAppHostInfo::DefaultMainHost);
}

TEST_F(WelmAppHostInfoTest, AWrittenTableReadsBackWhole)
{
    WelmAppHostInfo stored;
    stored.setDmURL(QStringLiteral("http://d.test/hosts"));
    stored.setMainHost(QStringLiteral("m.test"));
    stored.setBackupHost(QStringLiteral("b.test"));
    stored.setImageHost(QStringLiteral("i.test"));
    stored.setQnImageUploadHost(QStringLiteral("u.test"));
    ASSERT_TRUE(stored.writeToFile(path()));

    const auto table = WelmAppHostInfo::loadedFromFile(path());
    EXPECT_EQ(table->dmURL(), QStringLiteral("http://d.test/hosts"));
    EXPECT_EQ(table->mainHost(), QStringLiteral("m.test"));
    EXPECT_EQ(table->backupHost(), QStringLiteral("b.test"));
    EXPECT_EQ(table->imageHost(), QStringLiteral("i.test"));
    EXPECT_EQ(table->qnImageUploadHost(), QStringLiteral("u.test"));
}

} // namespace
