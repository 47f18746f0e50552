#include "sample/Collections.h"

#include <QFile>
#include <QJsonArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

void writeCollection(const QTemporaryDir &folder, const QByteArray &json,
                     const QString &fileName = QStringLiteral("notes.json"))
{
    QFile file(folder.filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}

QJsonArray loadedNotes(const QTemporaryDir &folder)
{
    sample::Collections collections;
    QString error;
    EXPECT_TRUE(collections.load(folder.path(), &error)) << error.toStdString();
    return collections.all(QStringLiteral("notes"));
}

// Servers in one process share what they read of a file: a change one server makes stays its
// own, and a rewritten file is read again.
TEST(Collections, ServersReadingOneFileKeepTheirChangesApartAndSeeTheFileChange)
{
    QTemporaryDir folder;
    writeCollection(folder, R"([{"id": 1}])");
    sample::Collections first;
    QString error;
    ASSERT_TRUE(first.load(folder.path(), &error));
    first.prepend(QStringLiteral("notes"), QJsonObject{{"id", 2}});
    first.updateIf(QStringLiteral("notes"), [](const QJsonObject &) { return true; }, {{"seen", true}});

    EXPECT_EQ(loadedNotes(folder), (QJsonArray{QJsonObject{{"id", 1}}}));

    writeCollection(folder, R"([{"id": 1}, {"id": 3}])");
    EXPECT_EQ(loadedNotes(folder).size(), 2);

    writeCollection(folder, "not json");
    sample::Collections broken;
    EXPECT_FALSE(broken.load(folder.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("notes.json"))) << error.toStdString();
}

// Tests start many servers, each on its own copy of the data folder: a process that loads a
// large generated collection from twenty copies holds it about once, not twenty times.
TEST(Collections, CopiesOfOneFolderShareTheRecordsMadeFromIt)
{
    const QByteArray recipe = R"({"generate": 20000, "counters": {"id": [1, 1]},
        "kinds": [{"text": "record {n}: a line of sample text long enough to weigh something"}]})";
    QTemporaryDir first;
    writeCollection(first, recipe);
    ASSERT_EQ(loadedNotes(first).size(), 20000);
    const size_t heapBefore = mallinfo2().uordblks;
    for (int copy = 0; copy < 20; ++copy) {
        QTemporaryDir folder;
        writeCollection(folder, recipe);
        ASSERT_EQ(loadedNotes(folder).size(), 20000);
    }
    const size_t heapAfter = mallinfo2().uordblks;
    EXPECT_LT(heapAfter, heapBefore + 1024 * 1024) << heapAfter - heapBefore << " bytes more on the heap";
}

// A collection written in parts is one collection: its own file first, then the parts by name,
// whatever the folder lists first; a fresh id comes above every part's.
TEST(Collections, PartsOfACollectionJoinAfterItsOwnFile)
{
    QTemporaryDir folder;
    writeCollection(folder, R"([{"id": 9, "part": "b"}])", QStringLiteral("notes.b.json"));
    writeCollection(folder, R"({"generate": 2, "counters": {"id": [20, 1]}, "kinds": [{"part": "a"}]})",
                    QStringLiteral("notes.a.json"));
    writeCollection(folder, R"([{"id": 1, "part": "own"}])");
    writeCollection(folder, R"([{"id": 5}])", QStringLiteral("notebooks.json"));
    sample::Collections collections;
    QString error;
    ASSERT_TRUE(collections.load(folder.path(), &error)) << error.toStdString();

    QStringList parts;
    for (const QJsonValue &record : collections.all(QStringLiteral("notes")))
        parts.append(record[QStringLiteral("part")].toString());
    EXPECT_EQ(parts, (QStringList{"own", "a", "a", "b"}));
    EXPECT_EQ(collections.reserveId(), 22) << "above every record of every collection";
    EXPECT_EQ(collections.all(QStringLiteral("notebooks")).size(), 1);
    EXPECT_TRUE(collections.all(QStringLiteral("notes.a")).isEmpty());
}

} // namespace
