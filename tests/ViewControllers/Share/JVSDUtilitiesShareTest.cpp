#include "ShareTestSupport.h"

#include "Core/Config/AppDownloadPage.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "ViewControllers/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Share/ShareMailContent.h"
#include "ViewControllers/Share/ShareViaBaseViewController.h"

#include <QBuffer>
#include <QUrlQuery>

namespace {

QByteArray encoded(const char *format)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class JVSDUtilitiesShareTest : public sharetest::ShareTest
{
};

} // namespace

TEST(ShareMailContentTest, SubjectKeepsFortyNineCharacters)
{
    const QString app = QStringLiteral("云溪");
    EXPECT_EQ(ShareMailContent::subject(QString(49, QChar(u'字')), app), QString(49, QChar(u'字')) + " 分享自 云溪");
    EXPECT_EQ(ShareMailContent::subject(QString(50, QChar(u'字')), app),
              QString(49, QChar(u'字')) + QStringLiteral("… 分享自 云溪"));
    EXPECT_EQ(ShareMailContent::subject(QString(), app), QStringLiteral(" 分享自 云溪"));
}

TEST(ShareMailContentTest, BodyEscapesTextsAndLabelsThePictureByItsType)
{
    const QString body = ShareMailContent::body(QStringLiteral("a<b>&c"), QString(), QStringLiteral("http://x/?a=1&b=2"),
                                                QStringLiteral("云溪"));
    EXPECT_EQ(body, QStringLiteral("<html><p>a&lt;b&gt;&amp;c</p><p>http://x/?a=1&amp;b=2</p><p>--</p><p>分享自 云溪</p>"
                                   "<p>--</p></html>"));
    EXPECT_FALSE(ShareMailContent::body(QString(), QString(), QStringLiteral("l"), QStringLiteral("n")).contains("<p></p>"));

    EXPECT_TRUE(ShareMailContent::imageElement(encoded("JPG"), {}, 320).startsWith("<img src=\"data:image/jpeg;base64,"));
    const QString png = ShareMailContent::imageElement(encoded("PNG"), {}, 320);
    EXPECT_TRUE(png.contains("data:image/png;base64,"));
    EXPECT_TRUE(png.endsWith("width=\"300.000000\" height=\"200.000000\"></img>")) << png.right(60).toStdString();
    // Bytes that are no picture take the given size.
    EXPECT_TRUE(ShareMailContent::imageElement("not a picture", QSizeF(300, 200), 320)
                    .endsWith("width=\"300.000000\" height=\"200.000000\"></img>"));
    EXPECT_TRUE(ShareMailContent::imageElement(QByteArray(), QSizeF(300, 200), 320).isEmpty());
}

TEST(JVSDUtilitiesShareProductTest, TitleAndTextByScene)
{
    using P = QPair<QString, QString>;
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(1, "豆浆", "早餐特惠", "描述"), P(QStringLiteral("【早餐特惠】豆浆"), QString()));
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(0, "豆浆", "早餐特惠", ""), P(QStringLiteral("豆浆"), QStringLiteral("【早餐特惠】")));
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(0, "豆浆", "早餐特惠", "描述"), P(QStringLiteral("豆浆"), QStringLiteral("【早餐特惠】描述")));
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(2, "豆浆", "早餐特惠", "描述"), P());
}

TEST_F(JVSDUtilitiesShareTest, MailFallsBackToTheMailLinkWithTheDownloadPage)
{
    pf::UrlOpener::shared().setRecording(true);
    JVSDUtilitiesShare::shareViaEmailShareText(QStringLiteral("好文 & 推荐"), QString(), {}, QString());
    pf::UrlOpener::shared().setRecording(false);
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    const QUrl link = pf::UrlOpener::shared().recordedUrls().first();
    pf::UrlOpener::shared().clearRecordedUrls();
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(link);
    EXPECT_TRUE(query.queryItemValue("subject", QUrl::FullyDecoded).startsWith(QStringLiteral("好文 & 推荐 分享自 ")));
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith(QStringLiteral("<html><p>好文 &amp; 推荐</p>")));
    EXPECT_TRUE(body.contains(AppDownloadPage::appDownURL().toHtmlEscaped()));
}

TEST_F(JVSDUtilitiesShareTest, BoundVendorOpensTheComposeScreenAsTheOnlySelection)
{
    setVendors({QStringLiteral("11"), QStringLiteral("12")}, {QStringLiteral("12")});
    pf::ViewController *root = window().rootViewController();
    EXPECT_FALSE(JVSDUtilitiesShare::isVendorLoggedIn(12, QStringLiteral("您没有登录腾讯微博，是否现在登录？"), root));
    uitest::settle();
    QString requested;
    JVSDUtilitiesShare::shareViaControllerWithVendorType(11, QStringLiteral("您没有登录新浪微博，是否现在登录？"), root,
                                                         [&](ShareViaBaseViewController *compose) {
                                                             compose->setRequestedImage(QStringLiteral("img2"));
                                                             requested = compose->requestedImage();
                                                         });
    uitest::settle();
    auto *compose = qobject_cast<ShareViaBaseViewController *>(root->presentedViewController());
    ASSERT_TRUE(compose);
    EXPECT_EQ(requested, QStringLiteral("img2"));
    EXPECT_EQ(compose->title(), QStringLiteral("分享到新浪微博"));
    const auto selected = SocialVendors::selectedVendors();
    ASSERT_TRUE(selected && selected->size() == 1);
    EXPECT_EQ(selected->first()->vendorId, QStringLiteral("11"));
}
