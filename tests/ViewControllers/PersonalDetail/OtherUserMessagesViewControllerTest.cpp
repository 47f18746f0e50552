// Another user's liked articles and comments against the sample portal: the rows in their cells
// (drawn offscreen at 320 × 568 to build/tests/screenshots/), the requests of each list, paging
// from the top again on every visit, and where a tapped row leads.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/PersonalDetail/MessagesMyCommentedCell.h"
#include "ViewControllers/PersonalDetail/OtherUserMessagesViewController.h"

namespace {

using Screen = OtherUserMessagesViewController;
using Kind = MessagesListRules::Kind;

// What tells the two lists apart: requestType is handed to the screen, path and cursorParam are
// what its request must use, and identifier is the reuse identifier its cells must carry.
struct OtherUserListCase
{
    int requestType;
    QString title;
    QString path;
    QString cursorParam;
    QString identifier;
};

const QList<OtherUserListCase> otherUserLists{
    {0, QStringLiteral("喜欢的文章"), QStringLiteral("/api/user/likes"), QStringLiteral("offset"),
     QStringLiteral("CellIdentifierLiked")},
    {1, QStringLiteral("TA的评论"), QStringLiteral("/api/user/comments"), QStringLiteral("page"),
     QStringLiteral("CellIdentifierCommented")}};

class OtherUserMessagesViewControllerTest : public messageslisttest::MessagesListTest
{
protected:
    // The list as another user's home opens it.
    Screen *openOther(const OtherUserListCase &c, const QString &userId)
    {
        // The screen is made by its class name and given its values as named properties, so a
        // renamed class or property fails here and not at compile time.
        auto made = ScreenByName::make(QStringLiteral("OtherUserMessagesViewController"));
        made->setTitle(c.title);
        made->setHidesBottomBarWhenPushed(true);
        EXPECT_TRUE(ScreenByName::set(made.get(), "requestType", c.requestType));
        EXPECT_TRUE(ScreenByName::set(made.get(), "userId", userId));
        // The values are set before the push because the screen asks for its first page by itself,
        // and that request already carries the user id.
        auto *list = push(qobject_cast<Screen *>(made.release()));
        // The view is checked first, so settled is not consulted for a screen whose view has not
        // loaded yet.
        EXPECT_TRUE(waitUntil([list] { return list->isViewLoaded() && settled(list); }));
        uitest::settle();
        return list;
    }
    // Matches the whole path, so requests the screen makes for other things do not disturb the
    // counts.
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        QList<sample::RecordedRequest> asked;
        for (const auto &request : server.requests().all())
            if (request.path == path)
                asked.append(request);
        return asked;
    }
};

TEST_F(OtherUserMessagesViewControllerTest, EachListShowsThatUsersRowsInItsCells)
{
    for (const OtherUserListCase &c : otherUserLists) {
        SCOPED_TRACE(c.path.toStdString());
        server.requests().clear();
        Screen *list = openOther(c, QStringLiteral("2005"));
        const auto asked = requestsTo(c.path);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().param("userId"), QStringLiteral("2005"));
        // Presence and value are checked apart: the cursor parameter has to be sent, with nothing
        // in it.
        EXPECT_TRUE(asked.first().hasParam(c.cursorParam));
        EXPECT_EQ(asked.first().param(c.cursorParam), QString()) << "the first page starts at the top";
        if (c.requestType == 0)
            EXPECT_EQ(asked.first().param("full"), QStringLiteral("1"));
        EXPECT_EQ(list->navigationBar()->title(), c.title);
        EXPECT_FALSE(list->replyFlow()) << "no reply bar";
        // Stops here on an empty list, since the cell loop would then check nothing and the first
        // row read below would not exist.
        ASSERT_GT(list->list().count(), 0);

        for (pf::TableViewCell *cell : list->tableView()->visibleCells()) {
            const pf::IndexPath path = list->tableView()->indexPathForCell(cell);
            EXPECT_EQ(cell->reuseIdentifier(), c.identifier);
            if (c.requestType == 0) {
                auto *row = qobject_cast<JurvanFLSIArticleTableViewCell *>(cell);
                ASSERT_TRUE(row);
                // The posts list uses the same cell class with direction 0, so the class alone
                // would not prove the liked layout.
                EXPECT_EQ(row->direction(), 1u);
            } else {
                EXPECT_TRUE(qobject_cast<MessagesMyCommentedCell *>(cell));
            }
            // The laid-out height must equal what the table's delegate method gives for the same
            // row; the tolerance covers floating-point rounding.
            EXPECT_NEAR(cell->frame().height(), list->tableViewHeightForRowAtIndexPath(list->tableView(), path), 1e-6);
            EXPECT_GT(cell->frame().height(), 0);
        }
        EXPECT_EQ(list->tableView()->separatorInset().left(), c.requestType == 0 ? Screen::kLikedSeparatorLeftInset : 0);
        ASSERT_TRUE(uitest::waitForRest(list->view()));
        writeShot(QStringLiteral("other-user-messages-%1").arg(c.requestType));
        const QString firstText = c.requestType == 0 ? list->list().articleAt(0)->title
                                                     : list->list().commentAt(0)->articleTitle;
        EXPECT_TRUE(uitest::showsTexts(list->view(), {c.title, firstText}));
        // Popped without animation, so the next list is pushed onto the same stack the first one
        // was.
        stack()->popViewController(false);
        uitest::settle();
    }
}

// The facade keeps the liked list's cursor per user; a new visit still starts from the top.
TEST_F(OtherUserMessagesViewControllerTest, AnotherVisitStartsTheLikedListFromTheTop)
{
    // With -1 stored for this user, a visit that resumed from the stored cursor would send it as
    // its offset, and the check for an empty one would fail.
    JurvanAppStatus::sharedInstance().setOtherUserLikedArticlesNext(QStringLiteral("-1"), QStringLiteral("2005"));
    Screen *list = openOther(otherUserLists.at(0), QStringLiteral("2005"));
    EXPECT_GT(list->list().count(), 0);
    ASSERT_EQ(requestsTo(otherUserLists.at(0).path).size(), 1);
    EXPECT_EQ(requestsTo(otherUserLists.at(0).path).first().param("offset"), QString());
}

// A liked article opens the article page with the record itself, a comment with its article id;
// the row does not stay selected.
TEST_F(OtherUserMessagesViewControllerTest, ATappedRowOpensItsArticle)
{
    Screen *liked = openOther(otherUserLists.at(0), QStringLiteral("2005"));
    tapRow(liked, 0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last()->className, QStringLiteral("ArticleDetailViewController"));
    // Compares pointers, not contents: a copy of the article with equal fields would fail.
    EXPECT_EQ(opened.last()->record, liked->list().articleAt(0)) << "the record itself";
    EXPECT_FALSE(liked->tableView()->indexPathForSelectedRow().isValid());
    stack()->popViewController(false);
    uitest::settle();

    Screen *comments = openOther(otherUserLists.at(1), QStringLiteral("2005"));
    tapRow(comments, 0);
    // The list of opened screens keeps growing across the pop, so the second tap makes two and
    // last() is the comment's article page.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last()->className, QStringLiteral("ArticleDetailViewController"));
    // A comment row has no article record to pass on, so the page gets the id alone.
    EXPECT_FALSE(opened.last()->record);
    EXPECT_EQ(opened.last()->articleId, comments->list().commentAt(0)->articleId);
    EXPECT_FALSE(comments->tableView()->indexPathForSelectedRow().isValid());
}

} // namespace
