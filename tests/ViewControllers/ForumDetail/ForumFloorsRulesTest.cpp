/*
 * Checks the rules behind the forum post page on plain values, with no screen or server: paging
 * through floors, the list that holds them, and decisions on actions, pictures, counts and trade
 * changes. Server replies are written as JSON text and parsed by a small helper. The paging tests
 * start a request, keep the token it returns, and hand that token back with a page, or with none
 * for a failure, before reading the footer and flags. The floor list tests feed users and pages in
 * the order a reader would meet them, then look at rows and at the id from which the next page
 * starts.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumFloorList.h"
#include "ViewControllers/Forum/ForumDetail/ForumFloorsPaging.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Footer = ForumFloorsPaging::Footer;

// Text that does not parse gives a null document, so it comes back as an empty object and not as a
// null value. A document holds an array or an object here, which is why a test that needs a bare
// string builds its QJsonValue directly.
QJsonValue json(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// A page for tests where only the last flag matters; its other two values stay null.
ForumFloorsPaging::Page pageOf(bool last)
{
    return {QJsonValue(), QJsonValue(), last};
}

TEST(ForumFloorsPaging, NextIsTheEndOnlyWhenBelowZeroOrWithoutFloors)
{
    // The marker comes as text or as a number, so both forms of -1 are tried. Zero, a missing
    // marker and text that is no number do not end the list while floors arrive, but with 0 floors
    // even a usable marker such as 7514 does.
    struct Case { QJsonValue next; qsizetype floors; bool last; };
    const Case cases[] = {
        {QStringLiteral("-1"), 3, true},  {-1, 3, true},  {QStringLiteral("0"), 3, false}, {7514, 3, false},
        {QJsonValue(), 3, false},         {QStringLiteral("x"), 3, false},  {QStringLiteral("7514"), 0, true},
        {QJsonValue(), 0, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ForumFloorsPaging::isLastPage(c.next, c.floors), c.last) << c.next.toVariant().toString().toStdString();
}

TEST(ForumFloorsPaging, AReplyMakesAPageOnlyAsADictionary)
{
    EXPECT_FALSE(ForumFloorsPaging::pageOfReply(json("[1, 2]")));
    EXPECT_FALSE(ForumFloorsPaging::pageOfReply(QJsonValue(QStringLiteral("items"))));
    // One floor with the marker "-1" ends the list and the same floor with 9 does not. In the last
    // case the marker is 9 too, but "none" is not a list, so it counts as zero floors and the page
    // is the last.
    const auto page = ForumFloorsPaging::pageOfReply(json(R"({"items": [{"id": 1}], "next": "-1"})"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->last);
    EXPECT_FALSE(ForumFloorsPaging::pageOfReply(json(R"({"items": [{"id": 1}], "next": 9})"))->last);
    EXPECT_TRUE(ForumFloorsPaging::pageOfReply(json(R"({"items": "none", "next": 9})"))->last)
        << "a page without a list of floors has nothing to page after";
}

TEST(ForumFloorsPaging, FootersFollowTheStateAndTheRows)
{
    PagedTableList list({{}, {}, {}, {}, true});
    ForumFloorsPaging paging(list);
    // The token returned here names this one request and has to be handed back when it ends. Until
    // then no pull is taken, so a next page cannot overlap the first.
    const auto first = paging.startFirstPage();
    EXPECT_EQ(paging.footer(0, false), Footer::Loading);
    EXPECT_FALSE(paging.takesPull());

    // The last argument tells whether the request itself failed. The footer is then worked out
    // from the row count and from whether the last row has been shown, both passed in by the
    // caller.
    paging.firstPageEnded(first, pageOf(false), false);
    EXPECT_EQ(paging.footer(20, false), Footer::Loading) << "until the last row has been shown";
    EXPECT_EQ(paging.footer(20, true), Footer::Drag);
    EXPECT_TRUE(paging.takesPull());

    // A next page starts after the given floor id and yields a token only if it may start, hence
    // the check before the token is dereferenced further down.
    const auto next = paging.startNextPage(QStringLiteral("7520"));
    ASSERT_TRUE(next);
    EXPECT_FALSE(paging.startNextPage(QStringLiteral("7520"))) << "one next page at a time";
    paging.nextPageEnded(*next, pageOf(true), false);
    EXPECT_EQ(paging.footer(25, true), Footer::NoMoreFloors);
    EXPECT_EQ(ForumFloorsPaging::footerText(Footer::NoMoreFloors), QStringLiteral("没有更多回帖了"));
    EXPECT_FALSE(paging.startNextPage(QStringLiteral("7525"))) << "nothing after the last page";

    // A first page may start even after the end was reached. The end reads differently by row
    // count: 25 rows gave NoMoreFloors, 0 rows give NoFloors.
    const auto empty = paging.startFirstPage();
    paging.firstPageEnded(empty, pageOf(true), false);
    EXPECT_EQ(paging.footer(0, false), Footer::NoFloors);
    EXPECT_EQ(ForumFloorsPaging::footerText(Footer::NoFloors), QStringLiteral("没有回帖"));
}

TEST(ForumFloorsPaging, FailuresOfferARetryOrAnotherPull)
{
    PagedTableList list({{}, {}, {}, {}, true});
    ForumFloorsPaging paging(list);
    auto first = paging.startFirstPage();
    // Failure has two forms with the same footer: the request failed (true), or it ended well but
    // its reply made no page (false, below). Each retry takes a new token, so the variable is
    // assigned again.
    paging.firstPageEnded(first, std::nullopt, true);
    EXPECT_EQ(paging.footer(0, false), Footer::Failed);
    EXPECT_EQ(ForumFloorsPaging::footerText(Footer::Failed), QStringLiteral("加载失败，点击重新获取"));

    first = paging.startFirstPage();
    paging.firstPageEnded(first, std::nullopt, false);
    EXPECT_EQ(paging.footer(0, false), Footer::Failed) << "a reply that is no dictionary leaves no spinner";

    first = paging.startFirstPage();
    paging.firstPageEnded(first, pageOf(false), false);
    const auto next = paging.startNextPage(QStringLiteral("7520"));
    // A failed next page keeps the floors already there: with 20 rows the footer goes back to Drag
    // and a pull can try again, unlike a failed first page, which shows Failed.
    paging.nextPageEnded(*next, std::nullopt, true);
    EXPECT_TRUE(paging.takesPull());
    EXPECT_EQ(paging.footer(20, true), Footer::Drag);
    // The refusal comes from the null id alone, as the checks just above show that a pull would be
    // taken.
    EXPECT_FALSE(paging.startNextPage(QString())) << "no floor to start after";
}

TEST(ForumFloorsPaging, AReplacedRequestsReplyIsVoid)
{
    PagedTableList list({{}, {}, {}, {}, true});
    ForumFloorsPaging paging(list);
    const auto first = paging.startFirstPage();
    paging.firstPageEnded(first, pageOf(false), false);
    const auto next = paging.startNextPage(QStringLiteral("7520"));
    // The first page is started again while the next page is still under way, as a reload would
    // do. From here the older token is void, and its reply must not mark the new list as ended.
    const auto again = paging.startFirstPage();
    EXPECT_FALSE(paging.isCurrent(*next));
    EXPECT_FALSE(paging.isFetchingMore()) << "a first page ends the next page's wait";
    paging.nextPageEnded(*next, pageOf(true), false);
    EXPECT_FALSE(paging.isNoMore()) << "the late next page changed nothing";
    EXPECT_TRUE(paging.isLoadingFirstPage());

    paging.firstPageEnded(again, pageOf(false), false);
    EXPECT_FALSE(paging.isCurrent(again)) << "a reply counts once";
    // This token was used up long ago, so even a reported failure leaves the state as the newer
    // first page set it.
    paging.firstPageEnded(first, std::nullopt, true);
    EXPECT_FALSE(paging.firstPageFailed());
}

TEST(ForumFloorsPaging, TheOrderAndItsKey)
{
    // The flag maps the other way round from what one might expect: true is sent as "0" and false
    // as "1". The key ends in the id it is given, so different ids get different keys.
    EXPECT_EQ(ForumFloorsPaging::sortParameter(true), QStringLiteral("0"));
    EXPECT_EQ(ForumFloorsPaging::sortParameter(false), QStringLiteral("1"));
    EXPECT_EQ(ForumFloorsPaging::descendKey(QStringLiteral("9101")), QStringLiteral("CommentDescendSort_9101"));
}

TEST(ForumFloorList, FloorsTakeTheirAuthorsPlaceAndLevelAndBadElementsAreSkipped)
{
    ForumFloorList floors;
    // Users are taken before the floors that refer to them. Author 2001 has level 7 here, which
    // replaces the level 1 written in the floor, while 2009 is not listed and keeps 2. Elements
    // that are no dictionaries are passed over in both lists.
    floors.takeUsers(json(R"([{"userId": 2001, "level": 7, "addr": "老街", "region": {"name": "溪口"}}, "bad", 3])"));
    floors.replaceWithCommentsData(json(R"([{"id": 1, "userId": 2001, "text": "a", "userLevel": 1},
        "no floor", {"id": 2, "userId": 2009, "text": "b", "userLevel": 2}])"));
    ASSERT_EQ(floors.count(), 2);
    EXPECT_EQ(floors.comments().at(0)->userLevel, 7);
    EXPECT_EQ(floors.comments().at(0)->commentUserAddr, QStringLiteral("老街"));
    EXPECT_EQ(floors.comments().at(0)->commentUserRegionName, QStringLiteral("溪口"));
    EXPECT_EQ(floors.comments().at(1)->userLevel, 2) << "an author not in the users keeps the floor's own";
    // A value that is no list adds nothing and also leaves the existing floors in place.
    floors.appendCommentsData(QJsonValue(QStringLiteral("not a list")));
    EXPECT_EQ(floors.count(), 2);
}

TEST(ForumFloorList, APostedFloorNeverPagesAndLeavesWithTheNextPage)
{
    ForumFloorList floors;
    floors.replaceWithCommentsData(json(R"([{"id": 5, "text": "a"}, {"id": 4, "text": "b"}])"));
    auto posted = JurvanAudioComment::fromDictionary(json(R"({"id": 9, "text": "new"})"));
    // The posted floor goes to the top with id 9, yet maxId stays "4", so the next page still
    // starts after the last floor the server sent. Despite its name, maxId is not the greatest id:
    // floors 5 and 4 give 4. Inserting null changes nothing.
    floors.insertComment(posted, true);
    floors.insertComment(nullptr, true);
    EXPECT_EQ(floors.comments().first(), posted);
    EXPECT_EQ(floors.maxId(), QStringLiteral("4"));
    floors.appendCommentsData(json(R"([{"id": 3, "text": "c"}])"));
    EXPECT_EQ(floors.rowOf(posted), -1);
    EXPECT_EQ(floors.maxId(), QStringLiteral("3"));

    const auto second = floors.comments().at(1);
    // The reload builds new floor objects and puts id 4 at row 2, where it was at row 1 before.
    // Removing the old object therefore has to match by id and report the row in the present list;
    // a second removal finds nothing and gives -1.
    floors.replaceWithCommentsData(json(R"([{"id": 5, "text": "a"}, {"id": 3, "text": "c"}, {"id": 4, "text": "b"}])"));
    EXPECT_EQ(floors.removeComment(second), 2) << "found by its id in the page loaded since";
    EXPECT_EQ(floors.removeComment(second), -1);
    EXPECT_EQ(floors.maxId(), QStringLiteral("3"));
    floors.replaceWithCommentsData(json("[]"));
    EXPECT_EQ(floors.count(), 0);
    // An empty list has a null id, the value for which startNextPage refuses to start.
    EXPECT_TRUE(floors.maxId().isNull());
}

// Role 1 lets a user delete floors of others in the test below; role 0 is an ordinary user.
std::shared_ptr<JurvanUser> user(const QString &id, int role)
{
    auto made = std::make_shared<JurvanUser>();
    made->userId = id;
    made->role = role;
    return made;
}

JurvanArticle postBy(const QString &authorId)
{
    JurvanArticle post;
    post.articleId = QStringLiteral("9101");
    post.creator = user(authorId, 0);
    return post;
}

TEST(ForumArticleRules, FloorActionsAvatarsAndAuthorFloors)
{
    JurvanAudioComment floor;
    floor.commentUserId = QStringLiteral("2");
    // The floor belongs to user 2. User 1 may delete it by role, user 2 as its author, and user 3
    // can only report it, as can a missing user.
    EXPECT_EQ(ForumArticleRules::floorAction(user("1", 1).get(), floor), ForumArticleRules::FloorAction::Delete);
    EXPECT_EQ(ForumArticleRules::floorAction(user("2", 0).get(), floor), ForumArticleRules::FloorAction::Delete);
    EXPECT_EQ(ForumArticleRules::floorAction(user("3", 0).get(), floor), ForumArticleRules::FloorAction::Report);
    EXPECT_EQ(ForumArticleRules::floorAction(nullptr, floor), ForumArticleRules::FloorAction::Report);

    EXPECT_TRUE(ForumArticleRules::opensUserHome(QStringLiteral("2"), user("1", 0).get()));
    EXPECT_TRUE(ForumArticleRules::opensUserHome(QStringLiteral("2"), nullptr));
    EXPECT_FALSE(ForumArticleRules::opensUserHome(QStringLiteral("2"), user("2", 0).get()));
    EXPECT_FALSE(ForumArticleRules::opensUserHome(QString(), nullptr));
    EXPECT_FALSE(ForumArticleRules::opensUserHome(QStringLiteral("(null)"), nullptr)) << "a user record without id";

    EXPECT_TRUE(ForumArticleRules::isAuthorFloor(floor, postBy("2")));
    EXPECT_FALSE(ForumArticleRules::isAuthorFloor(floor, postBy("3")));
    // Two empty ids are equal as text but must not match, or a floor without an author would be
    // marked as written by the author of a post that has none.
    floor.commentUserId.clear();
    EXPECT_FALSE(ForumArticleRules::isAuthorFloor(floor, postBy("")));
}

TEST(ForumArticleRules, PicturesAndCounts)
{
    // Positions count from 0 and a repeated id gives its last place, so "b" is 2 and "c" is 3. An
    // unknown id or a missing list gives 0, the same as the first picture.
    const QStringList ids{"a", "b", "b", "c"};
    EXPECT_EQ(ForumArticleRules::imageIndex(ids, "b"), 2);
    EXPECT_EQ(ForumArticleRules::imageIndex(ids, "c"), 3);
    EXPECT_EQ(ForumArticleRules::imageIndex(ids, "x"), 0);
    EXPECT_EQ(ForumArticleRules::imageIndex(std::nullopt, "a"), 0);

    // Negative counts show as 0, and so does 4294967295, which is -1 read as an unsigned 32-bit
    // number, and the largest 64-bit value. One below the 32-bit limit is still shown as it is.
    const std::pair<qint64, qint64> counts[] = {{0, 0}, {5, 5}, {-1, 0}, {4294967295LL, 0},
                                                {9223372036854775807LL, 0}, {4294967294LL, 4294967294LL}};
    for (auto [count, shown] : counts)
        EXPECT_EQ(ForumArticleRules::shownCount(count), shown) << count;
}

TEST(ForumArticleRules, ATradeChangeNeedsCodeZeroAndTheSamePostBack)
{
    JurvanArticle post;
    post.articleId = QStringLiteral("9101");
    struct Case { const char *reply; bool accepted; };
    // Acceptance needs a dictionary, a code that is the number 0 and the id of the post. A missing
    // code, the text "0" and an array around a good reply are all refused. The numeric id 9101
    // matches the post's id, which is held as text.
    const Case cases[] = {
        {R"({"code": 0, "id": 9101, "closed": 1})", true},
        {R"({"code": 0, "id": 9102, "closed": 1})", false},
        {R"({"code": 0})", false},
        {R"({"code": 1, "message": "帖子不存在"})", false},
        {R"({"id": 9101, "closed": 1})", false},
        {R"({"code": "0", "id": 9101})", false},
        {R"([{"code": 0, "id": 9101}])", false},
    };
    for (const Case &c : cases) {
        const auto changed = ForumArticleRules::tradeChangedPost(json(c.reply), post);
        EXPECT_EQ(bool(changed), c.accepted) << c.reply;
        if (changed)
            EXPECT_TRUE(changed->closed);
    }
    const auto refused = [](const char *reply) { return ReplyVerdict(json(reply), std::nullopt); };
    EXPECT_EQ(ForumArticleRules::refusalText(refused(R"({"code": 1, "message": "无权删除"})")), QStringLiteral("无权删除"));
    // An empty message, or one that is not text, falls back to the general wording, so the reader
    // is never shown a blank refusal.
    EXPECT_EQ(ForumArticleRules::refusalText(refused(R"({"code": 1, "message": ""})")), QStringLiteral("删除失败"));
    EXPECT_EQ(ForumArticleRules::refusalText(refused(R"({"code": 1, "message": 3})")), QStringLiteral("删除失败"));
}

} // namespace
