/*
 * Opens the post detail page by class name, as a pushed screen with its post set as a property,
 * and checks what it shows and where its buttons lead. The helper open waits until the native body
 * has elements, so the tests can read body, header and toolbar directly afterwards. Menu tests set
 * the current user by hand to pick a role, while the delete test logs in at the server, which has
 * to accept or refuse the request. The notification counter tells a delete that went through from
 * one that failed.
 */
#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/Article/PostDetail/PostDetailViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

namespace {

class PostDetailViewControllerTest : public posttest::DetailPageTest
{
protected:
    PostDetailViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(&m_observer, PostDetailActions::DidDestroyPostNotification,
                                                            [this](const pf::Notification &) { ++destroyedPosts; });
    }
    ~PostDetailViewControllerTest() override
    {
        pf::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        // This flag sits on a shared instance, so a test that turned it on must not pass it to the
        // next.
        JurvanAppStatus::sharedInstance().buildShowLoc = false;
    }

    // As the forum opens it: by class name, with the post.
    PostDetailViewController *open(const std::shared_ptr<JurvanPost> &post)
    {
        // The unique_ptr gives the page up on the next line, because the page has to outlive this
        // function on the stack.
        std::unique_ptr<pf::ViewController> made = ScreenByName::make(PostDetailViewController::ClassName);
        auto *page = qobject_cast<PostDetailViewController *>(made.release());
        EXPECT_TRUE(page);
        // The property is set by name and holds the base pointer type CodingPtr. It is set before
        // the push so that the page already has its post when it is shown.
        ScreenByName::set(page, "post", QVariant::fromValue<pf::CodingPtr>(post));
        push(page);
        // The body may not exist yet right after the push, so the pointer is tested before its
        // elements are.
        EXPECT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
        uitest::settle();
        return page;
    }
    static ArticleTitleView *header(PostDetailViewController *page)
    {
        return qobject_cast<ArticleTitleView *>(page->headerView()->viewWithTag(BaseDetailViewController::TitleViewTag));
    }
    // Puts a user in place locally without a login, so role, id and name can be combined freely.
    // No token is set here; tests that need the server's consent use signIn.
    static void signInAs(int role, const QString &userId, const QString &name)
    {
        auto user = std::make_shared<JurvanUser>();
        user->userId = userId;
        user->userName = name;
        user->role = role;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    // Looks the entry up by title because its position depends on the reader: the block entry is
    // second for role 0 on another's post and third for role 1. A title that is absent gives -1
    // and fails the assertion before anything is dismissed.
    void choose(const QString &title)
    {
        pf::ActionSheet *sheet = shownSheet();
        ASSERT_TRUE(sheet);
        const int index = int(titlesOf(sheet).indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        sheet->dismissWithClickedButtonIndex(index, false);
        uitest::settle();
    }

    int destroyedPosts = 0;

private:
    QObject m_observer;
};

} // namespace

TEST(PostDetailHeader, NamesTheAuthorOrFallsBackToTheArticleTitle)
{
    JurvanPost post;
    post.postUserName = QStringLiteral("南山骑行者");
    EXPECT_EQ(PostDetailViewController::headerTitle(post, QStringLiteral("x")), QStringLiteral("南山骑行者的发贴"));
    post.postUserName.clear();
    // The fallback ends in 发帖 while the built title ends in 发贴, so this also shows that the
    // fallback comes back unchanged.
    EXPECT_EQ(PostDetailViewController::headerTitle(post, QStringLiteral("(null)的发帖")), QStringLiteral("(null)的发帖"));
}

TEST_F(PostDetailViewControllerTest, ShowsThePostAtOnceWithItsAuthorPlaceAndFourButtons)
{
    // Turned on before the page is opened, so that the header is built with the place in it.
    JurvanAppStatus::sharedInstance().buildShowLoc = true;
    const auto post = forumPost(QStringLiteral("5002"));
    ASSERT_TRUE(post);
    ASSERT_FALSE(post->locString.isEmpty());
    PostDetailViewController *page = open(post);

    // The post brings its own content, so the page must not ask the server for an article body.
    EXPECT_FALSE(server.requests().lastTo("/api/article/body"));
    EXPECT_EQ(page->navigationBarView()->titleLabel()->text(), PostDetailViewController::Title);
    EXPECT_EQ(header(page)->articleTitle()->text(), QStringLiteral("南山骑行者的发贴"));
    EXPECT_EQ(header(page)->sourceNameLabel()->text(), post->locString);
    int pictures = 0;
    // The comparison adds 1 for a picture and 0 for another element, so the sum is the number of
    // pictures.
    for (const auto &element : page->nativeBody()->elementValues())
        pictures += element.kind == ArticleBodyElement::Kind::Image;
    EXPECT_EQ(pictures, 2);

    ArticleToolbarView *toolbar = page->toolbarView();
    const std::pair<pf::Button *, QPointF> places[] = {
        {toolbar->likeButton(), PostDetailViewController::kLikeOrigin},
        {toolbar->commentButton(), PostDetailViewController::kCommentOrigin},
        {toolbar->shareButton(), PostDetailViewController::kShareOrigin},
        {toolbar->moreButton(), PostDetailViewController::kMoreOrigin},
    };
    for (auto [button, origin] : places) {
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->frame().topLeft(), origin);
    }
    EXPECT_EQ(toolbar->commentButton()->title(pf::Control::Normal), QStringLiteral("1"));
    EXPECT_TRUE(toolbar->likeButton()->title(pf::Control::Normal).isEmpty());

    // Its comments are asked for under the post's id and listed under the body.
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 1; }));
    EXPECT_EQ(server.requests().lastTo("/api/article/comments")->queryValue(QStringLiteral("articleId")),
              QStringLiteral("5002"));
    uitest::settle();
    EXPECT_GE(page->tableView()->numberOfSections(), 1);

    // Without places the line shows the time alone.
    JurvanAppStatus::sharedInstance().buildShowLoc = false;
    // The left side of && runs first, so the top of the stack is already the newly opened page
    // when its header is read.
    EXPECT_TRUE(open(post) && header(qobject_cast<PostDetailViewController *>(stack()->topViewController()))
                                  ->sourceNameLabel()->text().isEmpty());
}

TEST_F(PostDetailViewControllerTest, TheMoreMenuFollowsTheReadersRole)
{
    PostDetailViewController *page = open(forumPost(QStringLiteral("5002")));
    // 取消 closes the list wherever a sheet appears. Role 2 expects no titles because no sheet comes
    // up for it.
    const struct {
        int role;
        QString userId;
        QStringList titles;
    } cases[] = {
        {0, QString(), {"举报", "取消"}}, // nobody signed in
        {0, "2001", {"举报", "屏蔽此作者", "取消"}},
        {0, "2004", {"删除", "举报", "取消"}},
        {1, "2009", {"删除", "发布到栏目", "屏蔽此作者", "取消"}},
        {2, "2009", {}},
    };
    // One page serves every case, so the menu has to be worked out from the current user at the
    // moment of the tap and not when the page was opened.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.userId.toStdString() + " " + std::to_string(testCase.role));
        // Reader 2004 also gets the author's name, since for role 0 a matching id alone does not
        // bring the delete entry; the others are called "x".
        if (testCase.userId.isEmpty())
            JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        else
            signInAs(testCase.role, testCase.userId, testCase.userId == "2004" ? QStringLiteral("南山骑行者") : "x");
        page->toolbarView()->moreButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
        EXPECT_EQ(titlesOf(page->moreSheet()), testCase.titles);
        // The last button is 取消. Dismissing with it clears the sheet without starting an action,
        // so the next case begins with none; for role 2 there is nothing to dismiss.
        if (pf::ActionSheet *sheet = page->moreSheet())
            sheet->dismissWithClickedButtonIndex(sheet->numberOfButtons() - 1, false);
        uitest::settle();
    }
}

TEST_F(PostDetailViewControllerTest, AnAcceptedDeleteClosesThePageAndARefusedOneKeepsIt)
{
    signIn(QStringLiteral("aming"));
    const auto post = forumPost(QStringLiteral("5004"));
    PostDetailViewController *page = open(post);

    // limitedTo(1) spends the fault on the first delete, so the second attempt further down
    // reaches the server's normal answer.
    server.faults().inject("/api/contrib/destroy", sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    page->more();
    choose(QStringLiteral("删除"));
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("删除")));
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("删除失败，请重试"); }));
    // After a refusal the page must still be on top and usable, as the second attempt starts from
    // it.
    EXPECT_EQ(stack()->topViewController(), page);
    EXPECT_EQ(destroyedPosts, 0);

    // Closing may destroy the page, so it is watched through a QPointer. If it is gone, data() is
    // null and differs from the screen now on top.
    QPointer<PostDetailViewController> watched(page);
    page->more();
    choose(QStringLiteral("删除"));
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("删除")));
    ASSERT_TRUE(waitUntil([this] { return destroyedPosts == 1; }));
    EXPECT_TRUE(waitUntil([&] { return stack()->topViewController() != watched.data(); }));
}

TEST_F(PostDetailViewControllerTest, PublishingToAColumnPresentsTheEditorWithThePost)
{
    signInAs(1, QStringLiteral("2009"), QStringLiteral("云溪小编"));
    const auto post = forumPost(QStringLiteral("5002"));
    PostDetailViewController *page = open(post);
    page->more();
    choose(QStringLiteral("发布到栏目"));
    // The editor may be presented by the page or by the stack around it; either is accepted.
    auto *presented = qobject_cast<pf::NavigationController *>(page->presentedViewController()
                                                                   ? page->presentedViewController()
                                                                   : stack()->presentedViewController());
    ASSERT_TRUE(presented);
    pf::ViewController *editor = presented->topViewController();
    ASSERT_TRUE(editor);
    EXPECT_STREQ(editor->metaObject()->className(), "JurvanDeliverPostViewController");
    EXPECT_EQ(editor->property("postType").toInt(), PostDetailViewController::kDeliverPostType);
    // Compares pointers, so the editor must hold the very same post object and not an equal copy.
    EXPECT_EQ(editor->property("post").value<pf::CodingPtr>(), pf::CodingPtr(post));
}

TEST_F(PostDetailViewControllerTest, CommentsOpenTheListWithThePostAndItsCount)
{
    const auto post = forumPost(QStringLiteral("5002"));
    PostDetailViewController *page = open(post);
    page->toolbarView()->commentButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    auto *list = qobject_cast<CommentListViewController *>(stack()->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->articleId(), QStringLiteral("5002"));
    // Again the same object, not a copy with the same id.
    EXPECT_EQ(list->post(), post);
    EXPECT_EQ(list->commentsCount(), 1);
}

// A short post: under 热门评论 come its comments and nothing else, no empty rows with lines.
TEST_F(PostDetailViewControllerTest, TheHotCommentsEndWithTheirLastComment)
{
    PostDetailViewController *page = open(forumPost(QStringLiteral("5009")));
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 2; }));
    // Positions and a picture are taken below, so the page must have stopped moving first.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    pf::TableView *table = page->tableView();
    // The comments are the last section. Its row 0 is the header, so the two comments are rows 1
    // and 2.
    const int comments = table->numberOfSections() - 1;
    ASSERT_EQ(table->numberOfRowsInSection(comments), 3) << "the header and two comments";
    for (int row = 1; row < 3; ++row) {
        auto *cell = qobject_cast<JVSDCommentListCell *>(table->cellForRowAtIndexPath(pf::IndexPath(comments, row)));
        ASSERT_TRUE(cell) << row;
        EXPECT_FALSE(cell->comment()->commentText.isEmpty()) << row;
    }
    // Below the last row the table shows its own colour alone: no line of an empty row.
    const QRectF last = table->rectForRowAtIndexPath(pf::IndexPath(comments, 2));
    // Row rectangles are in content coordinates; taking off the scroll offset gives the position
    // inside the visible table. A row ending at 700 with an offset of 300 ends at 400 in the
    // picture.
    const qreal below = last.bottom() - table->contentOffset().y();
    // Without this room the loop below could run over no pixels at all and pass without having
    // checked anything.
    ASSERT_LT(below + 20, table->bounds().height() - table->contentInset().bottom()) << "room below the comments";
    // Scale 1 makes one pixel equal one point, so the positions computed above can be used as
    // pixel rows.
    const QImage shot = pf::ViewRenderer::render(table, 1);
    const QColor ground = table->backgroundColor();
    // Starts 2 points under the last row to leave out that row's own edge, and stops above the
    // bottom inset. One column at x = 160 is enough to meet a line drawn across the middle.
    for (int y = int(below) + 2; y < int(table->bounds().height() - table->contentInset().bottom()); ++y)
        ASSERT_EQ(shot.pixelColor(160, y).rgb(), ground.rgb()) << "a line at " << y;
}
