#include "Platform/Foundation/AtomicWriteBatch.h"

#include "support/TempDataRoot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AtomicWriteBatchTest : public ::testing::Test
{
protected:
    QString pathOf(const QString &name) const { return QDir(root.path()).filePath(name); }
    QStringList entries() const { return QDir(root.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    void write(const QString &name, const QByteArray &data)
    {
        batch.write(name.isEmpty() ? QString() : pathOf(name), data,
                    [this, name](bool written) { reports[name.isEmpty() ? QStringLiteral("(none)") : name] = written; });
    }

    TempDataRoot root;
    pf::AtomicWriteBatch batch;
    std::map<QString, bool> reports;
};

} // namespace

TEST_F(AtomicWriteBatchTest, FilesAppearAndAreReportedOnlyOnceEveryJoinedJobHasWritten)
{
    ASSERT_TRUE(QFile(pathOf("b")).open(QIODevice::WriteOnly));
    for (int job = 0; job < 4; ++job)
        batch.join();

    write("a", "first");
    write("b", "second");
    write("missing/c", "never");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(contents(pathOf("b")), "") << "the old file stays until the batch's pass";
    EXPECT_EQ(entries().size(), 3) << "two temporaries beside the old file: " << entries().join(' ').toStdString();

    write("", {});
    const std::map<QString, bool> expected{{"a", true}, {"b", true}, {"missing/c", false}, {"(none)", false}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(entries(), (QStringList{"a", "b"})) << "no temporary is left";
    EXPECT_EQ(contents(pathOf("a")), "first");
    EXPECT_EQ(contents(pathOf("b")), "second");
}

TEST_F(AtomicWriteBatchTest, AJobJoiningAfterAPassBelongsToTheNextBatch)
{
    batch.join();
    write("a", "first");
    EXPECT_EQ(reports.size(), 1u);

    batch.join();
    batch.join();
    write("b", "second");
    EXPECT_EQ(reports.size(), 1u) << "b waits for the other job of its batch";
    write("c", "third");
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(entries(), (QStringList{"a", "b", "c"}));
}
