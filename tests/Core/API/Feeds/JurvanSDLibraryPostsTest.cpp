#include "FeedsTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanUser.h"

#include <functional>

namespace {

using namespace feedstest;
using Library = JurvanSDLibrary;
using Call = std::function<void(JurvanSDLibraryBase::LegacyCompletion)>;

// The 20 posts of the sample forum, the two pinned ones first.
const QStringList forumPosts = {"5009", "5017", "5020", "5019", "5018", "5001", "5002", "5003", "5004", "5005",
                                "5006", "5007", "5008", "5010", "5011", "5012", "5013", "5014", "5015", "5016"};

class JurvanSDLibraryPostsTest : public FeedsApiTest
{
protected:
    QVariantMap fetch(const Call &call) { return apitest::LegacyAnswer::once(call).result; }
    static QStringList keptPosts()
    {
        return postIds(CodingList::toVariantList(JurvanAppStatus::sharedInstance().posts));
    }
    static QStringList firstPageFile()
    {
        return postIds(FeedArchive::read(FeedArchive::path(JurvanArchiveFolders::Feeds, "all_posts")));
    }
    static std::shared_ptr<JurvanPost> post(const QVariantMap &result, int index)
    {
        return CodingList::fromVariant<JurvanPost>(result.value("data")).value().at(index);
    }
};

TEST_F(JurvanSDLibraryPostsTest, TheForumListSendsOnlyWhatIsGiven)
{
    fetch([](auto done) { Library::getContribListWithOffset("", "2", "", "1", done); });
    EXPECT_EQ(sentParameters(lastTo("/api/contrib/list")), pairs({{"filter", "1"}, {"type", "2"}}));

    signIn("aming");
    fetch([](auto done) { Library::getContribByMeWithOffset("", {}, done); });
    EXPECT_EQ(sentParameters(lastTo("/api/contrib/byme")), pairs({{"offset", ""}}));
    fetch([](auto done) { Library::getContribByUser("2003", QString(), {}, done); });
    EXPECT_EQ(sentParameters(lastTo("/api/contrib/byUser")), pairs({{"userId", "2003"}}));
}

TEST_F(JurvanSDLibraryPostsTest, ForumPagesAccumulateAndTheFirstPageIsKept)
{
    const auto first
        = fetch([](auto done) { Library::getContribListWithOffset("", QString(), QString(), QString(), done); });
    EXPECT_EQ(postIds(first.value("data")), forumPosts.mid(0, 10));
    EXPECT_EQ(first.value("next"), QVariant("10"));
    EXPECT_FALSE(first.contains("remind")) << "new activity is a signed-in user's own";
    EXPECT_EQ(post(first, 0)->postUserName, QStringLiteral("云溪小编")) << "from the reply's users";
    ASSERT_TRUE(post(first, 0)->postUser);

    const auto second
        = fetch([](auto done) { Library::getContribListWithOffset("10", QString(), QString(), QString(), done); });
    EXPECT_EQ(second.value("next"), QVariant("-1"));
    EXPECT_EQ(keptPosts(), forumPosts);
    EXPECT_EQ(firstPageFile(), forumPosts.mid(0, 10)) << "only a first page is kept on the device";

    fetch([](auto done) { Library::getContribListWithOffset(QString(), QString(), QString(), QString(), done); });
    EXPECT_EQ(keptPosts().size(), 30) << "a nil offset is no first page";

    signIn("aming");
    const auto own = fetch([](auto done) { Library::getContribListWithOffset("", QString(), QString(), QString(), done); });
    const auto remind = std::dynamic_pointer_cast<JurvanPostRemind>(own.value("remind").value<pf::CodingPtr>());
    ASSERT_TRUE(remind);
    EXPECT_EQ(remind->remindLikes, 2.0);
}

const QByteArray textUserIds = R"({"method": "GET", "reply": {"code": 0,
  "contribs": [{"id": 1, "creator": 7, "text": "帖子"}],
  "users": [{"userId": "7", "name": "七号", "avatar": "portal.200.200.0.207"}], "next": 40}})";

// The forum shows the kept list before the network answers: it must be the default list of the
// user who opens it, never a filtered list or another user's.
TEST_F(JurvanSDLibraryPostsTest, OnlyTheDefaultListIsKeptAndEachUserHasHisOwn)
{
    const auto kept = [] { return postIds(Library::getLocalAllPosts()); };
    const auto essence = fetch([](auto done) { Library::getContribListWithOffset("", "2", "", "0", done); });
    ASSERT_FALSE(essence.value("data").toList().isEmpty());
    const auto active = fetch([](auto done) { Library::getContribListWithOffset("", "0", "", "1", done); });
    ASSERT_FALSE(active.value("data").toList().isEmpty());
    EXPECT_TRUE(kept().isEmpty()) << "a filtered list is not the board";

    fetch([](auto done) { Library::getContribListWithOffset("", "0", "", "0", done); });
    EXPECT_EQ(kept(), forumPosts.mid(0, 10));

    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    EXPECT_TRUE(kept().isEmpty()) << "the signed-out list is not the user's";
    serveRoutes({{"api/contrib/list", textUserIds}});
    fetch([](auto done) { Library::getContribListWithOffset("", "0", "", "0", done); });
    EXPECT_EQ(kept(), QStringList{"1"});
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    EXPECT_EQ(kept(), forumPosts.mid(0, 10));
}

TEST_F(JurvanSDLibraryPostsTest, TheSignedInUsersPostsLeaveTheForumsListAlone)
{
    fetch([](auto done) { Library::getContribListWithOffset("", QString(), QString(), QString(), done); });
    signIn("aming");

    const auto own = fetch([](auto done) { Library::getContribByMeWithOffset("", {}, done); });

    EXPECT_EQ(postIds(own.value("data")), (QStringList{"5004", "5013"}));
    EXPECT_EQ(post(own, 0)->postUserName, QStringLiteral("溪畔阿明"));
    ASSERT_TRUE(post(own, 0)->postUser) << "the cards draw the poster's level";
    EXPECT_EQ(post(own, 0)->postUser->level, 5);
    EXPECT_EQ(keptPosts(), forumPosts.mid(0, 10));
    settle();
    EXPECT_EQ(firstPageFile(), forumPosts.mid(0, 10));
}

TEST_F(JurvanSDLibraryPostsTest, BoardPostsCarryBadgesPicturesAndVoicePreviews)
{
    const auto page = fetch([](auto done) { Library::getContribListWithOffset("", "0", "", "0", done); });
    QHash<QString, std::shared_ptr<JurvanPost>> posts;
    const auto list = CodingList::fromVariant<JurvanPost>(page.value("data"));
    ASSERT_TRUE(list);
    for (const auto &post : *list)
        posts.insert(post->postId, post);

    const auto featured = posts.value("5017");
    ASSERT_TRUE(featured);
    EXPECT_EQ(featured->postCommunityType, 3);
    EXPECT_TRUE(featured->isPinPostCommunity);
    EXPECT_EQ(featured->postCommunityTitle, QStringLiteral("老街美食地图（持续更新）"));
    EXPECT_EQ(featured->postComments, 12.0) << "more comments than previews";
    ASSERT_TRUE(featured->topComments);
    ASSERT_EQ(featured->topComments->size(), 3);
    EXPECT_TRUE(featured->topComments->at(1)->isAudio);
    EXPECT_DOUBLE_EQ(featured->topComments->at(1)->duration, 8.6);

    ASSERT_TRUE(posts.value("5018"));
    EXPECT_EQ(posts.value("5018")->imageIds().value_or(QStringList{}).size(), 10);
    ASSERT_TRUE(posts.value("5019"));
    EXPECT_GT(posts.value("5019")->postText.size(), 150);
    EXPECT_EQ(posts.value("5019")->postUserName, QStringLiteral("绿萝妈妈"));
}

TEST_F(JurvanSDLibraryPostsTest, OnlyTheForumListMatchesPostersNamedByText)
{
    serveRoutes(
        {{"api/contrib/list", textUserIds}, {"api/contrib/byUser", textUserIds}, {"api/contrib/byme", textUserIds}});
    const auto forum
        = fetch([](auto done) { Library::getContribListWithOffset("", QString(), QString(), QString(), done); });
    const auto other = fetch([](auto done) { Library::getContribByUser("7", "", {}, done); });

    EXPECT_EQ(post(forum, 0)->postUserName, QStringLiteral("七号"));
    EXPECT_TRUE(post(other, 0)->postUserName.isNull());
    EXPECT_EQ(forum.value("next"), QVariant("40"));
    EXPECT_FALSE(forum.contains("remind")) << "no counts, no reminder";
    EXPECT_EQ(keptPosts(), QStringList{"1"});
}

const QByteArray emptyPages = R"({"method": "GET", "variants": [
  {"when": {"offset": null}, "reply": {"code": 0, "contribs": []}},
  {"reply": [1]}
]})";

TEST_F(JurvanSDLibraryPostsTest, EmptyOrUnusablePagesKeepWhatTheForumHas)
{
    JurvanAppStatus::sharedInstance().posts = {JurvanPost::fromDictionary(QJsonObject{{"id", 9}, {"text", "旧"}})};
    serveRoutes({{"api/contrib/list", emptyPages}, {"api/contrib/byUser", emptyPages}});

    const auto empty
        = fetch([](auto done) { Library::getContribListWithOffset("", QString(), QString(), QString(), done); });
    EXPECT_EQ(empty.value("data").toList().size(), 0);
    EXPECT_EQ(keptPosts(), QStringList{"9"});
    EXPECT_TRUE(firstPageFile().isEmpty());

    const auto unusable
        = fetch([](auto done) { Library::getContribListWithOffset("5", QString(), QString(), QString(), done); });
    EXPECT_TRUE(unusable.isEmpty());
    const auto otherUnusable = fetch([](auto done) { Library::getContribByUser("7", "5", {}, done); });
    EXPECT_EQ(otherUnusable.keys(), QStringList{"data"});
    EXPECT_TRUE(otherUnusable.value("data").toList().isEmpty());
}

TEST_F(JurvanSDLibraryPostsTest, FailedCallsAnswerOnlyTheError)
{
    server.faults().inject("/api/contrib/list", sample::Fault::of(sample::Fault::Kind::ServerError));
    server.faults().inject("/api/contrib/byUser", sample::Fault::of(sample::Fault::Kind::DropConnection));
    const auto forum
        = fetch([](auto done) { Library::getContribListWithOffset("", QString(), QString(), QString(), done); });
    const auto other = fetch([](auto done) { Library::getContribByUser("2003", "", {}, done); });
    EXPECT_EQ(forum.keys(), QStringList{"error"});
    EXPECT_EQ(other.keys(), QStringList{"error"});
}

} // namespace
