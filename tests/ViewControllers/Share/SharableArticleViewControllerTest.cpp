/*
 * Checks the base class that turns a choice in the share panel into a share of the page's article.
 * The panel calls one method per target; the base gets the article from an overridable method,
 * picks an image id to go with it and passes both on. One subclass records that last step in place
 * of sharing, while another leaves it alone so that a mail link is really built and caught by the
 * URL opener.
 */
#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <gtest/gtest.h>

namespace {

using Target = SharableArticleViewController::ShareTarget;

// Replaces the final sharing step with a list of target and image id, and gives the on-screen
// picture an id different from the article's, so the tests can tell which was used.
class SharingPage : public SharableArticleViewController
{
public:
    std::shared_ptr<JurvanArticle> article = std::make_shared<JurvanArticle>();
    QList<std::pair<Target, QString>> shared;

    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *) override { return article; }
    QString currentImageId() const override { return QStringLiteral("on-screen"); }

protected:
    void shareArticle(Target target, const std::shared_ptr<JurvanArticle> &shown, const QString &imageId) override
    {
        // The article must arrive as the very same object, not as a copy; shared pointers compare
        // by address.
        EXPECT_EQ(shown, article);
        shared.append({target, imageId});
    }
};

TEST(SharableArticleViewControllerTest, TheArticlesPictureIsItsOwnElseItsFirst)
{
    SharableArticleViewController page;
    JurvanArticle article;
    // The order of choice is the article's own image id, then the first of its list, then nothing.
    // The steps below add them from last to first.
    EXPECT_EQ(page.imageIdForArticle(article), QString());
    article.imageIds = QStringList{"first", "second"};
    EXPECT_EQ(page.imageIdForArticle(article), QStringLiteral("first"));
    article.imageId = QStringLiteral("own");
    EXPECT_EQ(page.imageIdForArticle(article), QStringLiteral("own"));
    // A page that overrides nothing has no on-screen picture and no article.
    EXPECT_TRUE(page.currentImageId().isNull());
    EXPECT_EQ(page.theArticleForShareActionView(nullptr), nullptr);
}

TEST(SharableArticleViewControllerTest, EachTargetTakesThePictureItShares)
{
    SharingPage page;
    page.article->imageId = QStringLiteral("article");
    page.shareActionViewDidSelectWeibo(nullptr);
    page.shareActionViewDidSelectQQWeibo(nullptr);
    page.shareActionViewDidSelectRenren(nullptr);
    page.shareActionViewDidSelectEmail(nullptr);
    page.shareActionViewDidSelectWechat(nullptr);
    page.shareActionViewDidSelectRoll(nullptr);
    page.shareActionViewDidSelectQQ(nullptr);
    page.shareActionViewDidSelectSMS(nullptr);
    // The three web-account targets share the picture on screen, SMS takes none, and the rest take
    // the article's own. The lists are compared whole, so a repeated or missing share fails too.
    const QList<std::pair<Target, QString>> expected{
        {Target::Weibo, "on-screen"}, {Target::QQWeibo, "on-screen"}, {Target::Renren, "on-screen"},
        {Target::Email, "article"},   {Target::Wechat, "article"},    {Target::Roll, "article"},
        {Target::QQ, "article"},      {Target::SMS, QString()}};
    EXPECT_EQ(page.shared, expected);
}

} // namespace

namespace {

// A page that shares its article through the base, as the article pages do.
class ArticlePage : public SharableArticleViewController
{
public:
    std::shared_ptr<JurvanArticle> article = std::make_shared<JurvanArticle>();
    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *) override { return article; }
};

// The recording mode of the URL opener for one test.
class RecordedUrls
{
public:
    RecordedUrls()
    {
        pf::UrlOpener::shared().setRecording(true);
    }
    // Being in a destructor, this also runs when a failed ASSERT leaves the test early, so the
    // shared opener does not stay in recording mode.
    ~RecordedUrls()
    {
        pf::UrlOpener::shared().clearRecordedUrls();
        pf::UrlOpener::shared().setRecording(false);
    }
    const QList<QUrl> &urls() const { return pf::UrlOpener::shared().recordedUrls(); }
};

} // namespace

// Choosing mail sends the article: the mail link carries its share text and its address.
TEST(SharableArticleViewControllerTest, MailSendsTheArticlesTextAndAddress)
{
    // Declared before the page and therefore destroyed after it: recording lasts as long as the
    // page does.
    RecordedUrls opened;
    ArticlePage page;
    page.article->title = QStringLiteral("云溪大桥通车");
    page.article->shareText = QStringLiteral("云溪大桥今天通车");
    page.article->welmUrl = QStringLiteral("http://example.com/a/3001");
    page.shareActionViewDidSelectEmail(nullptr);
    ASSERT_EQ(opened.urls().size(), 1);
    const QUrl mail = opened.urls().first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    // The link is decoded as a whole so that the checks can look for readable text. Title and
    // share text differ on purpose, so the subject check shows that the share text was taken.
    const QString text = QUrl::fromPercentEncoding(mail.toEncoded());
    EXPECT_TRUE(text.contains(QStringLiteral("subject=云溪大桥今天通车"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("http://example.com/a/3001"))) << text.toStdString();
}
