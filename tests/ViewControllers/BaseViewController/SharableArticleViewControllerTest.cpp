#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/BaseViewController/SharableArticleViewController.h"

#include <gtest/gtest.h>

namespace {

using Target = SharableArticleViewController::ShareTarget;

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
        EXPECT_EQ(shown, article);
        shared.append({target, imageId});
    }
};

TEST(SharableArticleViewControllerTest, TheArticlesPictureIsItsOwnElseItsFirst)
{
    SharableArticleViewController page;
    JurvanArticle article;
    EXPECT_EQ(page.imageIdForArticle(article), QString());
    article.imageIds = QStringList{"first", "second"};
    EXPECT_EQ(page.imageIdForArticle(article), QStringLiteral("first"));
    article.imageId = QStringLiteral("own");
    EXPECT_EQ(page.imageIdForArticle(article), QStringLiteral("own"));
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
    const QList<std::pair<Target, QString>> expected{
        {Target::Weibo, "on-screen"}, {Target::QQWeibo, "on-screen"}, {Target::Renren, "on-screen"},
        {Target::Email, "article"},   {Target::Wechat, "article"},    {Target::Roll, "article"},
        {Target::QQ, "article"},      {Target::SMS, QString()}};
    EXPECT_EQ(page.shared, expected);
}

} // namespace
