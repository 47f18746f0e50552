#include "Core/Config/ConfigTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {

class JurvanAppStatusTest : public AppStateTest
{
protected:
    static std::shared_ptr<JurvanClip> column(const char *name, double type, bool contrib, qint32 sub,
                                              bool editable = false)
    {
        auto clip = std::make_shared<JurvanClip>();
        clip->name = name;
        clip->type = type;
        clip->contrib = contrib;
        clip->sub = sub;
        clip->editable = editable;
        return clip;
    }
    static QStringList names(const JurvanAppStatus::ClipList &columns)
    {
        QStringList list;
        for (const auto &clip : columns)
            list.append(clip->name);
        return list;
    }
    static JurvanAppStatus::DraftList drafts(const QStringList &titles)
    {
        QList<std::shared_ptr<JurvanDraft>> list;
        for (const QString &title : titles) {
            auto draft = std::make_shared<JurvanDraft>();
            draft->title = title;
            list.append(draft);
        }
        return list;
    }
    static QString listFile(const QString &name)
    {
        return JurvanSDLibraryDrafts::draftFolder() + "/" + name + "_" + AppId;
    }

    JurvanAppStatus status;
};

TEST_F(JurvanAppStatusTest, DefaultLayoutFollowsTheTemplateTable)
{
    EXPECT_EQ(status.defaultLayoutType(), 1) << "before any template";
    const std::pair<const char *, qint32> cases[] = {
        {"3", 34}, {"0", 1}, {"8", 256}, {"5", 0}, {"abc", 1}, {"9", 10}, {"-1", 10}, {"2x", 18},
    };
    for (const auto &[templateIndex, layout] : cases) {
        status.setBuildDefaultTemplate(templateIndex);
        EXPECT_EQ(status.defaultLayoutType(), layout) << templateIndex;
        EXPECT_EQ(status.buildDefaultTemplate(), templateIndex);
    }
}

TEST_F(JurvanAppStatusTest, DerivedColumnListsKeepTypeZeroColumnsInOrder)
{
    auto untyped = column("untyped", 0, false, 0);
    untyped->type.reset();
    status.userColumns = {column("plain", 0, false, 0), column("shops", 0, true, 1),
                          column("shops of type 2", 2, true, 1), column("articles", 0, true, 0, true),
                          nullptr, column("talk", 6, false, 0), untyped, column("talk 2", 6, false, 0)};
    EXPECT_EQ(names(status.normalColumns()), (QStringList{"plain", "shops", "articles", "untyped"}));
    EXPECT_EQ(names(status.contribFormColumns()), QStringList{"shops"});
    EXPECT_EQ(names(status.contribArticleColumns()), QStringList{"articles"});
    EXPECT_EQ(names(status.editableColumns()), QStringList{"articles"});
    EXPECT_EQ(status.getDialogColumnName(), "talk");
    status.userColumns.clear();
    EXPECT_TRUE(status.getDialogColumnName().isNull());
}

TEST_F(JurvanAppStatusTest, PlaceExpiresAfterFifteenMinutes)
{
    const QDateTime saved = QDateTime::currentDateTimeUtc();
    pf::Clock::setFixedTime(saved);
    status.saveLocation("120.1,30.2");

    pf::Clock::setFixedTime(saved.addSecs(899));
    JurvanAppStatus restarted;
    EXPECT_EQ(restarted.locationStr(), "120.1,30.2");
    EXPECT_EQ(restarted.locationTime().toSecsSinceEpoch(), saved.toSecsSinceEpoch());

    pf::Clock::setFixedTime(saved.addSecs(900));
    EXPECT_TRUE(restarted.locationStr().isNull());
    EXPECT_FALSE(defaults().objectForKey(JurvanAppStatus::LocationKey).isValid());
    EXPECT_FALSE(defaults().objectForKey(JurvanAppStatus::LocationTimeKey).isValid());
}

TEST_F(JurvanAppStatusTest, PlaceWithoutATimeCountsAsExpired)
{
    defaults().setObject(QStringLiteral("120.1,30.2"), JurvanAppStatus::LocationKey);
    EXPECT_TRUE(status.locationStr().isNull());
    EXPECT_FALSE(defaults().objectForKey(JurvanAppStatus::LocationKey).isValid());
}

TEST_F(JurvanAppStatusTest, NavigationTitleImageIsStoredPerApp)
{
    EXPECT_EQ(status.naviTitleImage(), QStringLiteral(""));
    EXPECT_FALSE(status.naviTitleImage().isNull());
    status.setNaviTitleImage("title.1");
    EXPECT_EQ(defaults().stringForKey("12_naviTitleImgString"), "title.1");
    EXPECT_EQ(JurvanAppStatus().naviTitleImage(), "title.1");
    status.setNaviTitleImage(QString());
    EXPECT_FALSE(defaults().objectForKey("12_naviTitleImgString").isValid());
}

TEST_F(JurvanAppStatusTest, ScoreRulesAreListedInOrderAndIndexedByType)
{
    status.setScoreRulesData(json(R"({"rules": [
        {"name": "sign", "score": 5}, "not a rule", {"name": "post", "score": 3}, {"name": "sign", "score": 7}
    ]})").value("rules"));
    ASSERT_EQ(status.scoreRules().size(), 3);
    EXPECT_EQ(status.scoreRules().at(1)->type(), "post");
    EXPECT_EQ(status.scoreRuleForType().value("sign")->score, 7);
    EXPECT_EQ(status.scoreRuleForType().size(), 2);
}

TEST_F(JurvanAppStatusTest, SavingWritesLoadedListsAndRemovesLoadedEmptyOnes)
{
    status.allDrafts = drafts({"a"});
    status.articleDrafts = drafts({"b", "c"});
    status.postDrafts = drafts({"d"});
    status.saveAllDrafts();
    settle();
    ASSERT_TRUE(QFileInfo::exists(listFile("post")));

    status.postDrafts = drafts({});
    status.saveAllDrafts();
    settle();
    EXPECT_FALSE(QFileInfo::exists(listFile("post")));
    EXPECT_TRUE(QFileInfo::exists(listFile("drafts")));

    JurvanAppStatus restarted;
    restarted.loadAllDrafts();
    ASSERT_TRUE(restarted.articleDrafts.has_value());
    ASSERT_EQ(restarted.articleDrafts->size(), 2);
    EXPECT_EQ(restarted.articleDrafts->at(1)->title, "c");
    EXPECT_TRUE(restarted.postDrafts.has_value() && restarted.postDrafts->isEmpty());
    EXPECT_TRUE(restarted.confirmDrafts.has_value());
}

TEST_F(JurvanAppStatusTest, ClearedDraftListsKeepTheirFiles)
{
    status.allDrafts = drafts({"a"});
    status.saveAllDrafts();
    status.personalColumns = {column("mine", 0, false, 0)};
    status.userSettings = json(R"({"push": 1})");
    status.userColumns = {column("plain", 0, false, 0)};

    status.clearStatus();
    status.saveAllDrafts();
    settle();
    EXPECT_TRUE(QFileInfo::exists(listFile("drafts")));
    EXPECT_FALSE(status.allDrafts.has_value());
    EXPECT_TRUE(status.userColumns.isEmpty());
    EXPECT_EQ(names(status.personalColumns), QStringList{"mine"});
    EXPECT_EQ(status.userSettings.value("push"), 1);
}

TEST_F(JurvanAppStatusTest, ADraftSavedJustBeforeALoadIsLoaded)
{
    status.allDrafts = drafts({"first"});
    status.saveAllDrafts();
    status.allDrafts = drafts({"second"});
    status.saveAllDrafts();
    status.loadAllDrafts(); // the queue may not have written yet
    ASSERT_EQ(status.allDrafts->size(), 1);
    EXPECT_EQ(status.allDrafts->first()->title, "second");
}

class JurvanAppStatusConversationsTest : public JurvanAppStatusTest
{
protected:
    static std::shared_ptr<JurvanPublicTask> task(const char *id, qint64 updatedSeconds)
    {
        auto made = std::make_shared<JurvanPublicTask>();
        made->taskId = id;
        made->message = "old";
        made->updateTime = QDateTime::fromSecsSinceEpoch(updatedSeconds);
        return made;
    }
    static std::shared_ptr<JurvanPublic> sent(double type, qint64 postedSeconds, bool sticker = false)
    {
        auto message = std::make_shared<JurvanPublic>();
        message->type = type;
        message->message = "你好";
        message->postTime = QDateTime::fromSecsSinceEpoch(postedSeconds);
        if (sticker) {
            message->stickerIcon = "icon";
            message->stickerId = "s1";
        }
        return message;
    }
    static QStringList order(const JurvanAppStatus::PublicTaskList &tasks)
    {
        QStringList ids;
        for (const auto &each : tasks)
            ids.append(each->taskId + ":" + each->message);
        return ids;
    }
};

TEST_F(JurvanAppStatusConversationsTest, SentMessagesBecomeTheSummaryOfTheirConversation)
{
    struct Case
    {
        const char *name;
        std::shared_ptr<JurvanPublic> message;
        QStringList expected;
    };
    const Case cases[] = {
        {"voice newer than the task moves it to the top", sent(2, 500), {"b:[语音]", "a:old"}},
        {"picture", sent(1, 500), {"b:[图片]", "a:old"}},
        {"sticker", sent(0, 500, true), {"b:[动画表情]", "a:old"}},
        {"text", sent(0, 500), {"b:你好", "a:old"}},
        {"an older message changes nothing but the order", sent(2, 50), {"a:old", "b:old"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        status.setPublicTaskList({task("b", 100), task("a", 200)});
        status.updatePublicTask("b", testCase.message);
        EXPECT_EQ(order(status.publicTaskList()), testCase.expected);
        EXPECT_EQ(order(JurvanSDLibraryPublics::publicTaskList()), testCase.expected) << "stored";
    }
}

TEST_F(JurvanAppStatusConversationsTest, ListIsLoadedOnFirstReadAndForgottenOnAUserOrVipChange)
{
    JurvanSDLibraryPublics::savePublicTaskList({task("a", 1)});
    EXPECT_EQ(order(status.publicTaskList()), QStringList{"a:old"});
    JurvanSDLibraryPublics::savePublicTaskList({task("b", 1)});
    EXPECT_EQ(order(status.publicTaskList()), QStringList{"a:old"}) << "held in memory";
    pf::NotificationCenter::defaultCenter().post(VIPStatus::ChangedNotification);
    EXPECT_EQ(order(status.publicTaskList()), QStringList{"b:old"});

    status.clearStatus();
    JurvanSDLibraryPublics::savePublicTaskList({task("c", 1)});
    EXPECT_EQ(order(status.publicTaskList()), QStringList{"c:old"});
}

TEST_F(JurvanAppStatusConversationsTest, AnEmptyListRemovesTheStoredOne)
{
    status.setPublicTaskList({task("a", 1)});
    settle();
    status.setPublicTaskList({});
    settle();
    EXPECT_TRUE(JurvanSDLibraryPublics::publicTaskList().isEmpty());
    status.updatePublicTask("a", nullptr);
    EXPECT_TRUE(status.publicTaskList().isEmpty());
}

} // namespace
