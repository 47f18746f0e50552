/*
 * Runs the delete, block and report actions for a post against the sample server, then checks the
 * toast on the page, the callback and the notifications that follow. An action gets a post made of
 * two ids and a page view, and its toast is read back from that view by tag. The fixture collects
 * the two notifications in order of arrival, so a test can show that a refused action announced
 * nothing. Server replies come in later, so the tests poll with waitUntil before they look at a
 * final state.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/Model/JurvanPost.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"

#include <QJsonDocument>

namespace {

// Gives an empty string when no label carries the toast tag, so a polling comparison simply stays
// false until a toast is up.
QString toastText(pf::View *view)
{
    auto *label = qobject_cast<pf::Label *>(view->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    return label ? label->text() : QString();
}

class PostDetailActionsTest : public imagearticletest::SamplePortalTest
{
protected:
    PostDetailActionsTest()
    {
        auto *root = new pf::ViewController;
        showRoot(root);
        page = root->view();
        // Both names are registered under one observer object, which lets a single removeObserver
        // call name them together. The name is captured by value because the loop variable refers
        // to a temporary list that is gone when a notification arrives.
        for (const QString &name : {PostDetailActions::DidBlockPostUserNotification, PostDetailActions::DidDestroyPostNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &) {
                posted.append(name);
            });
    }
    ~PostDetailActionsTest() override
    {
        // The handlers capture this and the default centre outlives the fixture, so they must be
        // unregistered before the members go.
        pf::NotificationCenter::defaultCenter().removeObserver(&observer);
        // The token is static state shared by the tests of this process; clearing it keeps a
        // sign-in from leaking into the next one.
        JurvanSDLibraryAccount::setToken(QString());
    }

    // aming (2001) wrote the posts 5004 and 5013.
    void signInAsAming() { signIn(QStringLiteral("aming")); }
    // Logs in at the sample server and installs the token it answers with. The assertion inside
    // returns from this helper alone: after a failed login the calling test is marked failed but
    // still runs on, without a new token.
    void signIn(const QString &userName)
    {
        WelmHTTPRequestOperationManager login(QUrl(server.baseUrl() + QStringLiteral("/")));
        QString token;
        login.POSTOperationOfPath(QStringLiteral("login/check"),
                                  {{QStringLiteral("username"), userName},
                                   {QStringLiteral("password"), QStringLiteral("yunxi123")}},
                                  [&token](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                      // A reply without a token string leaves this empty, and the
                                      // wait below then runs to its limit and fails.
                                      token = reply[QStringLiteral("token")].toString();
                                  });
        ASSERT_TRUE(waitUntil([&] { return !token.isEmpty(); }, 3000));
        login.clearConnectionCache();
        JurvanSDLibraryAccount::setToken(token);
    }
    // Fills in just the post id and the author id; the remaining fields keep their defaults.
    static std::shared_ptr<JurvanPost> post(const QString &id, const QString &authorId)
    {
        auto made = std::make_shared<JurvanPost>();
        made->postId = id;
        made->postUserId = authorId;
        return made;
    }

    QPointer<pf::View> page;
    QObject observer;
    QStringList posted;
};

} // namespace

// The reply must be an object whose result is the number 0. A code is not required, a code of 0
// without a result is refused, and so are the string "0" and an array holding 0.
TEST(PostDeleteReply, OnlyAResultOfZeroIsAnAcceptedDelete)
{
    const std::pair<const char *, bool> cases[] = {
        {R"({"code":0,"result":0})", true}, {R"({"result":0})", true},  {R"({"code":0})", false},
        {R"({"code":1,"message":"no"})", false}, {R"({"result":2})", false}, {R"({"result":"0"})", false},
        {R"([0])", false},
    };
    // An array document has to be wrapped through array(), since object() would return an empty
    // object for it and the last case would no longer test an array.
    for (auto [json, accepted] : cases)
        EXPECT_EQ(PostDetailActions::isAcceptedDeleteReply(QJsonDocument::fromJson(json).isArray()
                                                               ? QJsonValue(QJsonDocument::fromJson(json).array())
                                                               : QJsonValue(QJsonDocument::fromJson(json).object())),
                  accepted)
            << json;
}

// The signed-in account has id 2001, so the server refuses post 5002 of author 2004 and takes post
// 5004. A refusal must leave the page open and post no notification.
TEST_F(PostDetailActionsTest, TheAuthorsDeleteIsAcceptedAndAnothersIsRefused)
{
    signInAsAming();
    bool closed = false;
    PostDetailActions::destroyPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page, [&] { closed = true; });
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("删除")));
    ASSERT_TRUE(waitUntil([&] { return toastText(page) == QStringLiteral("删除失败，请重试"); }, 3000));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(posted.isEmpty());

    PostDetailActions::destroyPost(post(QStringLiteral("5004"), QStringLiteral("2001")), page, [&] { closed = true; });
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("删除")));
    ASSERT_TRUE(waitUntil([&] { return closed; }, 3000));
    // Checked without a further wait: toast and notification must already be out by the time the
    // closing callback has been noticed.
    EXPECT_EQ(toastText(page), QStringLiteral("删除成功"));
    EXPECT_EQ(posted, QStringList{PostDetailActions::DidDestroyPostNotification});
}

// A delete cannot be undone: it asks first, and "取消" sends nothing. An editor's delete of
// another's post is taken.
TEST_F(PostDetailActionsTest, ADeleteGoesOutOnlyOnceConfirmedAndAnEditorMayDeleteAnyPost)
{
    signIn(QStringLiteral("xiaobian"));
    bool closed = false;
    PostDetailActions::destroyPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page, [&] { closed = true; });
    ASSERT_TRUE(uitest::shownAlert());
    EXPECT_EQ(uitest::shownAlert()->message(), PostDetailActions::DeleteQuestion);
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("取消")));
    // The report acts as a marker. It goes out after the cancelled delete, so once its success
    // toast shows, a delete sent by mistake would have had time to reach the server's record.
    PostDetailActions::informPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page);
    ASSERT_TRUE(waitUntil([&] { return toastText(page) == QStringLiteral("成功举报，感谢您的支持！"); }, 3000));
    EXPECT_TRUE(server.requests().to("/api/contrib/destroy").isEmpty()) << "nothing sent without a yes";

    PostDetailActions::destroyPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page, [&] { closed = true; });
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("删除")));
    ASSERT_TRUE(waitUntil([&] { return closed; }, 3000));
    EXPECT_EQ(toastText(page), QStringLiteral("删除成功"));
    // The post id travels to the server as contribId.
    EXPECT_EQ(server.requests().lastTo("/api/contrib/destroy")->param("contribId"), QStringLiteral("5002"));
}

TEST_F(PostDetailActionsTest, BlockingEndsItsBusyToastEvenWithoutAnAuthorId)
{
    signInAsAming();
    // With an empty author id the action still has to finish with its failure toast, or the busy
    // toast would stay on the page.
    PostDetailActions::blockUserWithPost(post(QStringLiteral("5002"), QString()), page);
    ASSERT_TRUE(waitUntil([&] { return toastText(page) == QStringLiteral("拉黑失败"); }, 3000));
    EXPECT_TRUE(posted.isEmpty());

    PostDetailActions::blockUserWithPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page);
    // Read straight after the call with no event loop in between, so the busy toast must be put up
    // synchronously.
    EXPECT_EQ(toastText(page), QStringLiteral("拉黑中…"));
    ASSERT_TRUE(waitUntil([&] { return toastText(page) == QStringLiteral("拉黑成功"); }, 3000));
    EXPECT_EQ(posted, QStringList{PostDetailActions::DidBlockPostUserNotification});
}

TEST_F(PostDetailActionsTest, AReportSaysWhetherTheServerTookIt)
{
    PostDetailActions::informPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page);
    EXPECT_EQ(toastText(page), QStringLiteral("努力举报中…"));
    ASSERT_TRUE(waitUntil([&] { return toastText(page) == QStringLiteral("成功举报，感谢您的支持！"); }, 3000));
    // The fault is set after the first report has succeeded, so the same call on the same page now
    // has to replace the busy toast with the failure text.
    server.faults().inject("/api/user/inform", sample::Fault::of(sample::Fault::Kind::ServerError));
    PostDetailActions::informPost(post(QStringLiteral("5002"), QStringLiteral("2004")), page);
    ASSERT_TRUE(waitUntil([&] { return toastText(page) == QStringLiteral("举报失败，请重试～"); }, 3000));
}
