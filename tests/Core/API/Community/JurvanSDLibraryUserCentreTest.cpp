/*
 * Drives the user-centre calls of the library against a local test server and checks both the
 * requests sent and the answers handed back. One table test fixes path and parameters per call;
 * the others follow replies into the result dictionary, the shared status object and the copy of
 * liked articles on the device. The paging cursors tie the calls together: a first-page call
 * stores the next offset in the status object, and the matching "more" call reads it from there.
 * Answers arrive asynchronously, so a test has to wait for the block before it looks at the result
 * or at a cursor.
 */
#include "CommunityApiTest.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanMessage.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "support/WaitUntil.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using apitest::LegacyAnswer;
using communitytest::CommunityRequestCase;
using sample::Fault;
using Library = JurvanSDLibrary;

namespace {

class JurvanSDLibraryUserCentreTest : public communitytest::CommunityApiTest
{
protected:
    // Refers to the shared instance the library itself reads and writes, so a cursor set here
    // decides the offset of the next "more" call.
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
};

// Pins how arguments turn into query parameters, above all the difference between a null and an
// empty text: a null page or offset drops the parameter, while a first page sends "offset" with an
// empty value.
TEST_F(JurvanSDLibraryUserCentreTest, ListCallsSendTheirPathsAndParameters)
{
    signIn(QStringLiteral("aming"));
    const QString get = QStringLiteral("GET");
    const QString none; // a nil argument
    const QVariant info;
    // Each row gives a label, the call, the HTTP method, the path and the expected parameters. The
    // call gets the counter n, which its completion block is there to raise.
    expectRequests({
        {"my comments",
         [&](int &n) { Library::getMyCommentedWithPage(QStringLiteral("2"), info, countingLegacy(n)); },
         get,
         "/api/user/comments",
         {{"page", "2"}}},
        {"my comments, no page",
         [&](int &n) { Library::getMyCommentedWithPage(none, info, countingLegacy(n)); },
         get,
         "/api/user/comments",
         {}},
        {"another user's comments",
         [&](int &n) {
             Library::getOtherUserCommentedWithUserId(QStringLiteral("2003"), none, info, countingLegacy(n));
         },
         get,
         "/api/user/comments",
         {{"userId", "2003"}}},
        {"counts",
         [&](int &n) { Library::getMyMessageCountsWithUserInfo(info, countingLegacy(n)); },
         get,
         "/api/user/counts",
         {}},
        {"comments to me",
         [&](int &n) { Library::getMyCommentsToMeWithUserInfo(info, countingLegacy(n)); },
         get,
         "/api/user/commentsToMe",
         {{"offset", ""}}},
        {"more comments to me",
         [&](int &n) {
             // The cursor is set inside the case, right before the call, because the "more"
             // variant takes no offset argument: "10" here must come back as offset=10 in the
             // query.
             status.commentsToMeNext = QStringLiteral("10");
             Library::getMoreMyCommentsToMeWithUserInfo(info, countingLegacy(n));
         },
         get,
         "/api/user/commentsToMe",
         {{"offset", "10"}}},
        {"my liked articles",
         [&](int &n) { Library::getMyLikedArticlesWithUserInfo(info, countingLegacy(n)); },
         get,
         "/api/my/liked",
         {{"full", "1"}, {"offset", ""}}},
        {"my liked articles of a tag",
         [&](int &n) { Library::getMyLikedArticlesWithUserInfo(info, QStringLiteral("11"), countingLegacy(n)); },
         get,
         "/api/my/liked",
         {{"full", "1"}, {"offset", ""}, {"tagId", "11"}}},
        {"more liked articles of a tag",
         [&](int &n) {
             // The cursor is one value for the liked list, whatever the tag: the tag passed below
             // only adds tagId=11 beside offset=10.
             status.myLikedArticlesNext = QStringLiteral("10");
             Library::getMoreMyLikedArticlesWithUserInfo(info, QStringLiteral("11"), countingLegacy(n));
         },
         get,
         "/api/my/liked",
         {{"full", "1"}, {"offset", "10"}, {"tagId", "11"}}},
        {"another user's liked articles",
         [&](int &n) {
             Library::getOtherUserLikedArticlesWithUserIDUserInfo(QStringLiteral("2002"), info, countingLegacy(n));
         },
         get,
         "/api/user/likes",
         {{"full", "1"}, {"offset", ""}, {"userId", "2002"}}},
        {"more of another user's liked articles",
         [&](int &n) {
             // The cursor comes first and the user id second. Swapped, the call below would find
             // no cursor "1" for user 2003.
             status.setOtherUserLikedArticlesNext(QStringLiteral("1"), QStringLiteral("2003"));
             Library::getMoreOtherUserLikedArticlesWithUserId(QStringLiteral("2003"), info, countingLegacy(n));
         },
         get,
         "/api/user/likes",
         {{"full", "1"}, {"offset", "1"}, {"userId", "2003"}}},
        {"my messages",
         [&](int &n) { Library::getMyMessagesWithUserInfo(info, countingLegacy(n)); },
         get,
         "/api/user/messagesToMe",
         {{"offset", ""}}},
        {"my messages, nil offset",
         [&](int &n) { Library::getMyMessagesWithOffset(none, info, countingLegacy(n)); },
         get,
         "/api/user/messagesToMe",
         {}},
        {"more messages",
         [&](int &n) {
             status.myMessagesNext = QStringLiteral("10");
             Library::getMoreMyMessagesWithUserInfo(info, countingLegacy(n));
         },
         get,
         "/api/user/messagesToMe",
         {{"offset", "10"}}},
    });
}

// Walks the whole list: offset "" yields 10 comments and cursor "10", offset 10 yields the last 2
// and cursor "-1", and a third call is answered locally.
TEST_F(JurvanSDLibraryUserCentreTest, CommentsToMePageUntilTheEndThenAnswerAnEmptyListWithoutARequest)
{
    signIn(QStringLiteral("aming"));
    LegacyAnswer first, second, end;
    Library::getMyCommentsToMeWithUserInfo({}, first.block());
    ASSERT_TRUE(first.waitForCall());
    EXPECT_EQ(first.data<Library::AudioCommentList>().size(), 10);
    EXPECT_EQ(status.commentsToMeNext, QStringLiteral("10"));

    Library::getMoreMyCommentsToMeWithUserInfo({}, second.block());
    ASSERT_TRUE(second.waitForCall());
    const auto comments = second.data<Library::AudioCommentList>();
    // Has to be an ASSERT, since first() on an empty list below would be undefined.
    ASSERT_EQ(comments.size(), 2);
    EXPECT_FALSE(comments.first()->commentText.isEmpty());
    // "-1" marks the end of the list; the next "more" call relies on it to skip the network.
    EXPECT_EQ(status.commentsToMeNext, QStringLiteral("-1"));

    // Drops the two page requests, so that the emptiness check at the end speaks for the third
    // call alone.
    server.requests().clear();
    // With no request to hand back, the call returns null, yet the block still has to be called
    // later. Callers therefore can't take null to mean that no answer will come.
    EXPECT_EQ(Library::getMoreMyCommentsToMeWithUserInfo({}, end.block()), nullptr);
    EXPECT_EQ(end.calls, 0) << "never inside the call";
    ASSERT_TRUE(end.waitForCall());
    // The key must be present, since data() alone might not tell an empty list from a missing one.
    EXPECT_TRUE(end.result.contains(QStringLiteral("data")));
    EXPECT_TRUE(end.data<Library::AudioCommentList>().isEmpty());
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryUserCentreTest, MyLikedArticlesAreReadKeptOnTheDeviceAndServedWhenAReplyHasNoList)
{
    signIn(QStringLiteral("aming"));
    // Gives the headlines a value first, otherwise the later check that they were cleared would
    // pass without the call doing anything.
    status.headlines.emplace();
    LegacyAnswer first;
    Library::getMyLikedArticlesWithUserInfo(QStringLiteral("page-1"), first.block());
    ASSERT_TRUE(first.waitForCall());

    const auto articles = first.data<Library::ArticleList>();
    ASSERT_EQ(articles.size(), 10);
    const JurvanArticle &withVoice = *articles.first();
    EXPECT_EQ(withVoice.articleId, QStringLiteral("3001"));
    EXPECT_TRUE(withVoice.isInClip);
    ASSERT_TRUE(withVoice.clip);
    EXPECT_EQ(withVoice.clip->clipId, QStringLiteral("101"));
    EXPECT_TRUE(withVoice.hasDetailInfoLoaded);
    ASSERT_TRUE(withVoice.audiocomment);
    EXPECT_EQ(withVoice.audiocomment->commentId, QStringLiteral("9301"));
    // The cursor is numeric in the result but kept as text in the status object, hence the two
    // different comparisons.
    EXPECT_EQ(first.result.value(QStringLiteral("next")).toLongLong(), 10);
    EXPECT_EQ(first.result.value(QStringLiteral("userInfo")), QStringLiteral("page-1"));
    EXPECT_EQ(status.myLikedArticlesNext, QStringLiteral("10"));
    EXPECT_FALSE(status.headlines.has_value()) << "the liked list clears the headlines";

    const auto stored = Library::storedLikedArticles();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 10);
    // Archive files are written through a queue, so the file check below would race with the
    // writer without this wait.
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    EXPECT_TRUE(QFileInfo::exists(Library::filePathForArchivedObject(0) + QStringLiteral("/3001")));

    // A reply without a list: the copy from the device, and the cursor stays.
    apitest::RouteFolder emptyReplies({{QStringLiteral("api/my/liked"), R"({"reply": {"code": 0}})"}});
    // A second server whose only configured route answers without a list. The host is switched to
    // it, so the ten articles that follow can't come from the network.
    LocalServer bare(emptyReplies.path());
    JurvanHttpClient::setAPIHost(bare.host());
    LegacyAnswer fromDevice;
    Library::getMyLikedArticlesWithUserInfo({}, fromDevice.block());
    ASSERT_TRUE(fromDevice.waitForCall());
    EXPECT_EQ(fromDevice.data<Library::ArticleList>().size(), 10);
    EXPECT_EQ(status.myLikedArticlesNext, QStringLiteral("10"));
    // "next" appears only when the reply supplied one; a list served from the device carries none.
    EXPECT_FALSE(fromDevice.result.contains(QStringLiteral("next")));
    // Forgets connections to the second server before it is destroyed at the end of this scope.
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

TEST_F(JurvanSDLibraryUserCentreTest, ATransportFailureKeepsCursorAndCopyAndStillHandsBackUserInfo)
{
    signIn(QStringLiteral("aming"));
    // A known cursor is needed to show that the failure leaves it alone.
    status.myLikedArticlesNext = QStringLiteral("10");
    server.faults().inject(QStringLiteral("/api/my/liked"), Fault::of(Fault::Kind::ServerError));
    LegacyAnswer failed;
    Library::getMyLikedArticlesWithUserInfo(QStringLiteral("mine"), failed.block());
    ASSERT_TRUE(failed.waitForCall());

    ASSERT_TRUE(failed.error());
    EXPECT_EQ(failed.error()->code(), -1011);
    EXPECT_EQ(failed.result.value(QStringLiteral("userInfo")), QStringLiteral("mine"));
    EXPECT_FALSE(failed.result.contains(QStringLiteral("data")));
    EXPECT_EQ(status.myLikedArticlesNext, QStringLiteral("10"));
    // Holds because no successful liked-list call came before the failure in this test.
    EXPECT_FALSE(Library::storedLikedArticles());
}

TEST_F(JurvanSDLibraryUserCentreTest, AnotherUsersCursorIsKeptPerUser)
{
    // Plants a cursor for a different user than the one requested, so that a single shared cursor
    // would show up as a lost "7".
    status.setOtherUserLikedArticlesNext(QStringLiteral("7"), QStringLiteral("2003"));
    LegacyAnswer page;
    Library::getOtherUserLikedArticlesWithUserIDUserInfo(QStringLiteral("2002"), {}, page.block());
    ASSERT_TRUE(page.waitForCall());

    EXPECT_EQ(page.data<Library::ArticleList>().size(), 3);
    // Exactly one key: no "userInfo", as an invalid value was passed, and no "next", although the
    // cursor itself moves to "-1".
    EXPECT_EQ(page.result.keys(), QStringList{QStringLiteral("data")});
    EXPECT_EQ(status.otherUserLikedArticlesNext.value(QStringLiteral("2002")), QStringLiteral("-1"));
    EXPECT_EQ(status.otherUserLikedArticlesNext.value(QStringLiteral("2003")), QStringLiteral("7"));
    EXPECT_FALSE(Library::storedLikedArticles()) << "another user's likes are not kept";

    // The page above left "-1" for user 2002, so this call ends locally although user 2003 still
    // has cursor "7".
    LegacyAnswer end;
    EXPECT_EQ(Library::getMoreOtherUserLikedArticlesWithUserId(QStringLiteral("2002"), {}, end.block()), nullptr);
    ASSERT_TRUE(end.waitForCall());
    EXPECT_TRUE(end.data<Library::ArticleList>().isEmpty());
}

TEST_F(JurvanSDLibraryUserCentreTest, CommentListsAreArraysAndAnythingElseIsAnEmptyResult)
{
    LegacyAnswer theirs;
    Library::getOtherUserCommentedWithUserId(QStringLiteral("2003"), QString(), {}, theirs.block());
    ASSERT_TRUE(theirs.waitForCall());
    const auto comments = theirs.data<Library::AudioCommentList>();
    ASSERT_EQ(comments.size(), 12);
    EXPECT_EQ(comments.first()->commentUserId, QStringLiteral("2003"));

    LegacyAnswer unknown; // the server answers a refusal dictionary
    Library::getOtherUserCommentedWithUserId(QStringLiteral("99"), QString(), {}, unknown.block());
    ASSERT_TRUE(unknown.waitForCall());
    // A reply of the wrong shape yields neither "data" nor an error, so callers must be ready for
    // a result with no keys at all.
    EXPECT_TRUE(unknown.result.isEmpty());
}

TEST_F(JurvanSDLibraryUserCentreTest, MessagesAndCountsOfTheSignedInUser)
{
    signIn(QStringLiteral("aming"));
    LegacyAnswer messages, counts;
    Library::getMyMessagesWithUserInfo({}, messages.block());
    Library::getMyMessageCountsWithUserInfo({}, counts.block());
    // Both requests are under way together, so the wait covers both counters and assumes no order
    // between the answers.
    ASSERT_TRUE(waitUntil([&] { return messages.calls && counts.calls; }));

    const auto list = messages.data<Library::MessageList>();
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.at(2)->articleId(), QStringLiteral("3001"));
    EXPECT_EQ(status.myMessagesNext, QStringLiteral("10"));
    EXPECT_EQ(counts.data<QJsonValue>()[QStringLiteral("msg")].toInt(), 3);
    EXPECT_TRUE(messages.onMainThread && counts.onMainThread);
}

TEST_F(JurvanSDLibraryUserCentreTest, AMessageReplyWithoutItemsAnswersAnErrorAndKeepsTheCursor)
{
    status.myMessagesNext = QStringLiteral("10");
    LegacyAnswer refused; // not signed in: the server refuses without "items"
    Library::getMyMessagesWithUserInfo({}, refused.block());
    ASSERT_TRUE(refused.waitForCall());
    // Lets tasks still in the queue run, so that a second call of the block would be counted by
    // the check below.
    waitForPostedTasks();

    EXPECT_EQ(refused.calls, 1);
    ASSERT_TRUE(refused.error());
    EXPECT_EQ(refused.error()->localizedDescription(), QStringLiteral("Get my messages error!"));
    EXPECT_EQ(status.myMessagesNext, QStringLiteral("10"));
}

// Three calls with different reply shapes must report a body that is not JSON with the same code,
// -1017.
TEST_F(JurvanSDLibraryUserCentreTest, MalformedRepliesAnswerTheDecodeErrorAndMoveNoCursor)
{
    signIn(QStringLiteral("aming"));
    // The faults are keyed by path, so they have to be in place before the first of the three
    // calls goes out.
    for (const char *path : {"/api/user/comments", "/api/user/commentsToMe", "/api/user/counts"})
        server.faults().inject(QString::fromLatin1(path), Fault::of(Fault::Kind::MalformedJson));
    LegacyAnswer comments, toMe, counts;
    Library::getMyCommentedWithPage(QString(), {}, comments.block());
    Library::getMyCommentsToMeWithUserInfo({}, toMe.block());
    Library::getMyMessageCountsWithUserInfo({}, counts.block());
    ASSERT_TRUE(waitUntil([&] { return comments.calls && toMe.calls && counts.calls; }));

    for (const LegacyAnswer *answer : {&comments, &toMe, &counts}) {
        ASSERT_TRUE(answer->error());
        EXPECT_EQ(answer->error()->code(), -1017);
    }
    // Null is stricter than empty: a cursor overwritten with "" by the failed reply would fail
    // here.
    EXPECT_TRUE(status.commentsToMeNext.isNull());
}

} // namespace
