/*
 * Checks how a JSON array of column records is split over the main, tab bar, "more" and personal
 * lists of the shared app status, and which notifications follow. A test picks a navigation style,
 * hands over the records, then compares clip ids in the returned list and the status lists with
 * the ids it expects. The app status is one shared object, so the fixture empties its column lists
 * and registers its observers before the test body runs. Ids go in as numbers and are compared as
 * text.
 */
#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Columns = JurvanSDLibraryColumns;
using ClipList = JurvanAppStatus::ClipList;

// A null name is replaced by one built from the id, so column(3, 0, 1) is called 栏目3. Columns
// therefore differ in name unless a test passes one itself, which matters where equal records are
// compared.
QJsonObject column(int id, int type, int hpos, const QString &name = QString())
{
    return {{"clipId", id},
            {"type", type},
            {"hpos", hpos},
            {"name", name.isNull() ? QStringLiteral("栏目%1").arg(id) : name}};
}

QStringList ids(const ClipList &clips)
{
    QStringList result;
    for (const auto &clip : clips)
        result.append(clip->clipId);
    return result;
}

// A missing list turns into the single entry "nil". An expected {} therefore matches a list that
// exists and is empty, and fails when there is no list.
QStringList ids(const std::optional<ClipList> &clips)
{
    return clips ? ids(*clips) : QStringList{QStringLiteral("nil")};
}

// The column lists of one navigation style, with the notifications they post.
class JurvanSDLibraryColumnsTest : public AppStateTest
{
protected:
    JurvanSDLibraryColumnsTest()
    {
        auto &state = JurvanAppStatus::sharedInstance();
        for (auto *list : {&state.userColumns, &state.userTabColumns, &state.userTabMoreColumns, &state.personalColumns,
                           &state.personalMoreColumns})
            list->clear();
        auto &center = pf::NotificationCenter::defaultCenter();
        for (const QString &name :
             {ClipCountsDidChangeNotification, TabMoreClipsDidChangeNotification, UserHomeClipsDidChangeNotification}) {
            // The handler runs while the notification is being posted, which lets it record the
            // tab list as it stood at that moment. It writes to members through the captured this,
            // so it must not run once the fixture is gone.
            center.addObserver(&observer, name, [this, name](const pf::Notification &notification) {
                posted.append(name);
                if (name == TabMoreClipsDidChangeNotification)
                    tabMoreObject = notification.object();
                if (name == ClipCountsDidChangeNotification)
                    tabsWhenCountsPosted = ids(status().userTabColumns);
            });
        }
    }

    static void useStyle(qint32 style) { WelmAppInfoManager::defaultManager().setNaviStyle(style); }
    static JurvanAppStatus &status() { return JurvanAppStatus::sharedInstance(); }
    // Settles before reading, so the file is looked at after pending work has finished and not
    // halfway through it.
    static QVariant archivedColumns()
    {
        settle();
        return FeedArchive::read(FeedArchive::path(JurvanArchiveFolders::AppItems, Columns::ColumnArchiveName));
    }

    QObject observer;
    QStringList posted;
    QVariant tabMoreObject;
    QStringList tabsWhenCountsPosted;
};

TEST_F(JurvanSDLibraryColumnsTest, TabBarStylePlacesColumnsByTheirPosition)
{
    useStyle(3);
    // A tab list from before the call shows on which side of the first notification the
    // replacement happens.
    status().userTabColumns = {JurvanClip::fromDictionary(column(99, 0, 1))};
    // Column 2, type 0 at position 0, is the main list. Positions 1, 1, 2 and 5 put 3, 10, 1 and 8
    // on the tab bar, where 3 and 10 share a position and keep their data order. The "more" list
    // is ordered by position too: 5 at -1, 6 at 3, 4 at 12. Column 6 lands there despite its low
    // position because of its type 20, and column 9 of type 22 appears in no list.
    const QJsonArray data{column(1, 0, 2),  column(2, 0, 0),  column(3, 0, 1), column(4, 0, 12), column(5, 0, -1),
                          column(6, 20, 3), column(7, 20, 0), column(8, 7, 5), column(9, 22, 0), column(10, 0, 1)};

    const auto main = Columns::clipsWithColumnsData(data);

    EXPECT_EQ(ids(main), (QStringList{"2"}));
    EXPECT_EQ(ids(status().userColumns), (QStringList{"2"}));
    EXPECT_EQ(ids(status().userTabColumns), (QStringList{"3", "10", "1", "8"})) << "no limit; shared positions kept";
    EXPECT_EQ(ids(status().userTabMoreColumns), (QStringList{"5", "6", "4"}));
    EXPECT_EQ(posted, (QStringList{ClipCountsDidChangeNotification, TabMoreClipsDidChangeNotification}));
    EXPECT_EQ(tabsWhenCountsPosted, QStringList{"99"}) << "the tab lists change after the first notification";
    EXPECT_EQ(ids(CodingList::fromVariant<JurvanClip>(tabMoreObject)), (QStringList{"5", "6", "4"}));
    EXPECT_EQ(ids(Columns::tabBarNaviClipsWithColumnsData(data)), (QStringList{"2", "7"}))
        << "the Square tab takes the share column without a position";
}

struct StyleCase
{
    qint32 style;
    QStringList main;
    QStringList squareTab;
};

// GoogleTest finds this by argument type and uses it in failure messages; a struct it cannot print
// would show up as raw bytes.
void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << "style " << c.style;
}

class ColumnStyleTest
    : public JurvanSDLibraryColumnsTest
    , public ::testing::WithParamInterface<StyleCase>
{
};

TEST_P(ColumnStyleTest, EachStyleHasItsOwnMainList)
{
    useStyle(GetParam().style);
    // One set of records serves all styles, so differences come from the style alone. Column 5 is
    // the one record away from position 0: styles 0, 1 and 2 still put it in the main list, styles
    // 3 and 4 do not. Column 6 of type 30 is in no expected list.
    const QJsonArray data{column(1, 0, 0),  column(2, 5, 0),  column(3, 7, 0),
                          column(4, 20, 0), column(5, 13, 4), column(6, 30, 0)};
    EXPECT_EQ(ids(Columns::clipsWithColumnsData(data)), GetParam().main);
    EXPECT_EQ(ids(Columns::tabBarNaviClipsWithColumnsData(data)), GetParam().squareTab);
}

INSTANTIATE_TEST_SUITE_P(Styles, ColumnStyleTest,
                         ::testing::Values(StyleCase{0, {"1", "2", "3", "5"}, {}}, StyleCase{1, {"1", "5"}, {}},
                                           StyleCase{2, {"1", "5"}, {}},
                                           StyleCase{3, {"1", "2", "3"}, {"1", "2", "3", "4"}},
                                           StyleCase{4, {"1", "2"}, {"1", "2", "4"}}, StyleCase{5, {}, {}}),
                         [](const auto &testInfo) { return "Style" + std::to_string(testInfo.param.style); });

TEST_F(JurvanSDLibraryColumnsTest, TheLastForumColumnIsTheForumWhereverItIsPlaced)
{
    useStyle(3);
    // Both records have type 4. The second wins although it sits at position 11 and the first at
    // 0, so order in the data decides, not position.
    Columns::clipsWithColumnsData(QJsonArray{column(1, 4, 0, "论坛"), column(2, 4, 11, "二楼论坛")});
    EXPECT_TRUE(status().hasForum);
    // The status holds the forum column weakly, so it must be locked before use. The fatal check
    // keeps the next line from following a null pointer.
    ASSERT_TRUE(status().forumClip.lock());
    EXPECT_EQ(status().forumClip.lock()->clipId, QStringLiteral("2"));

    // Data without a type 4 column must reset what the earlier call found, both the flag and the
    // pointer.
    Columns::clipsWithColumnsData(QJsonArray{column(3, 0, 0)});
    EXPECT_FALSE(status().hasForum);
    EXPECT_FALSE(status().forumClip.lock());
}

TEST_F(JurvanSDLibraryColumnsTest, TheSquareStyleMovesScannerSearchAndSettingsToThePersonalRow)
{
    useStyle(4);
    // Types 16, 5 and 13 leave the "more" list here. They come out as 2, 4, 5 although their
    // positions are 15, 12 and 21, so the personal row is not sorted by position. Of the two type
    // 13 columns the later one, 5, moves, and column 1 stays behind at position 20 after column 3
    // at 10.
    const QJsonArray data{column(1, 13, 20, "设置"), column(2, 16, 15), column(3, 0, 10), column(4, 5, 12),
                          column(5, 13, 21, "设置")};

    Columns::clipsWithColumnsData(data);

    EXPECT_EQ(ids(status().personalColumns), (QStringList{"2", "4", "5"})) << "the later settings column, once";
    EXPECT_EQ(ids(status().personalMoreColumns), (QStringList{"3", "1"}));
    EXPECT_EQ(posted,
              (QStringList{ClipCountsDidChangeNotification, TabMoreClipsDidChangeNotification,
                           UserHomeClipsDidChangeNotification}));
    EXPECT_EQ(ids(CodingList::fromVariant<JurvanClip>(tabMoreObject)), (QStringList{"3", "1"}));

    // Two identical records give one entry in the personal row, yet neither copy remains in the
    // "more" list.
    QJsonObject sameSettings = column(1, 13, 20, "设置");
    Columns::clipsWithColumnsData(QJsonArray{sameSettings, sameSettings, column(3, 0, 10)});
    EXPECT_EQ(ids(status().personalColumns), QStringList{"1"});
    EXPECT_EQ(ids(status().personalMoreColumns), QStringList{"3"}) << "equal columns all leave";
}

TEST_F(JurvanSDLibraryColumnsTest, AnUnknownStyleEmptiesTheListsButStillAnnouncesAndArchives)
{
    useStyle(5);
    status().userTabColumns = {JurvanClip::fromDictionary(column(99, 0, 1))};
    const QJsonArray data{column(1, 4, 0), column(2, 0, 1)};

    const auto main = Columns::clipsWithColumnsData(data);

    // Tests that a list was returned at all, not that it has entries; the next line dereferences
    // it, hence the fatal check.
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isEmpty());
    EXPECT_TRUE(status().userTabColumns.isEmpty());
    EXPECT_FALSE(status().hasForum);
    EXPECT_EQ(posted, (QStringList{ClipCountsDidChangeNotification, TabMoreClipsDidChangeNotification}));
    EXPECT_TRUE(tabMoreObject.toList().isEmpty());
    // The archive holds the records as they were received, not the sorted lists, which are empty
    // for this style.
    EXPECT_EQ(QJsonArray::fromVariantList(archivedColumns().toList()), data);
}

TEST_F(JurvanSDLibraryColumnsTest, NoColumnDataChangesNothing)
{
    useStyle(3);
    Columns::clipsWithColumnsData(QJsonArray{column(1, 0, 0)}, false);
    // Drops the notifications of the preparing call, so the later check sees those of the unusable
    // data alone.
    posted.clear();

    // An empty array counts as no data just like an object or null: no list is returned, and the
    // main list keeps column 1.
    for (const QJsonValue &data : {QJsonValue(QJsonArray()), QJsonValue(QJsonObject{{"navi", 1}}), QJsonValue()})
        EXPECT_FALSE(Columns::clipsWithColumnsData(data));
    // The tab bar call draws the line elsewhere: a text gives no list, but an empty array gives an
    // empty one.
    EXPECT_FALSE(Columns::tabBarNaviClipsWithColumnsData(QJsonValue(QStringLiteral("x"))));
    EXPECT_EQ(ids(Columns::tabBarNaviClipsWithColumnsData(QJsonArray())), QStringList());

    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(ids(status().userColumns), QStringList{"1"});
    EXPECT_FALSE(archivedColumns().isValid()) << "archiving was not asked for";
}

TEST_F(JurvanSDLibraryColumnsTest, ElementsThatAreNoColumnsAreSkipped)
{
    useStyle(0);
    // An empty object, a number and a nested array surround one real column; they are passed over
    // without spoiling the rest.
    const auto main = Columns::clipsWithColumnsData(QJsonArray{QJsonObject(), 7, column(1, 0, 0), QJsonArray()});
    EXPECT_EQ(ids(main), QStringList{"1"});
}

} // namespace
