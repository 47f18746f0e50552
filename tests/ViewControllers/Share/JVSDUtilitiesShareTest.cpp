/*
 * Checks how a share leaves the app: the subject and body of a mail, the title and text of a
 * shared product, and the compose screen for a social vendor. The mail content is tested on plain
 * strings and URLs without any screen. The later tests run the whole path, from the share call to
 * the URL opener, an alert or a presented controller. The URL opener is one shared object, so a
 * test that changes its mode or its schemes has to put them back.
 */
#include "ShareTestSupport.h"

#include "Core/Config/AppDownloadPage.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "ViewControllers/Shared/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Shared/Share/ShareMailContent.h"
#include "ViewControllers/Shared/Share/ShareViaBaseViewController.h"

#include <QUrlQuery>

namespace {

class JVSDUtilitiesShareTest : public sharetest::ShareTest
{
};

} // namespace

// The limit applies to the text alone, not to the suffix: 49 characters pass whole, while 50 are
// cut to 49 and an ellipsis. An empty text leaves the suffix with its leading space.
TEST(ShareMailContentTest, SubjectKeepsFortyNineCharacters)
{
    const QString app = QStringLiteral("云溪");
    EXPECT_EQ(ShareMailContent::subject(QString(49, QChar(u'字')), app), QString(49, QChar(u'字')) + " 分享自 云溪");
    EXPECT_EQ(ShareMailContent::subject(QString(50, QChar(u'字')), app),
              QString(49, QChar(u'字')) + QStringLiteral("… 分享自 云溪"));
    EXPECT_EQ(ShareMailContent::subject(QString(), app), QStringLiteral(" 分享自 云溪"));
}

// A mail link's body is plain text and mail programs refuse long links: the mail carries the
// text and the link, the text cut short where the link would grow too long, never a picture.
TEST(ShareMailContentTest, TheMailLinkCarriesTextAndLinkWithinWhatMailProgramsTake)
{
    const QString app = QStringLiteral("云溪");
    const QString link = QStringLiteral("http://yunxi.example/a/3001");
    // Full decoding turns percent escapes back into characters, so the bodies can be compared as
    // the reader of the mail would see them.
    const auto bodyOf = [](const QUrl &mail) { return QUrlQuery(mail).queryItemValue("body", QUrl::FullyDecoded); };

    // The ampersand matters: left unescaped it would end the body parameter, and the rest of the
    // text would be lost from the query.
    const QUrl small = ShareMailContent::mailLink(QStringLiteral("好文"), QStringLiteral("好文 & <推荐>"), link, app);
    EXPECT_EQ(small.toString(QUrl::RemoveQuery), QStringLiteral("mailto:share@example.invalid"));
    EXPECT_EQ(bodyOf(small), QStringLiteral("好文 & <推荐>\n\nhttp://yunxi.example/a/3001\n\n--\n分享自 云溪\n--"));
    // With no text the body starts at the link, without the blank line that would otherwise part
    // the two.
    EXPECT_EQ(bodyOf(ShareMailContent::mailLink(QStringLiteral("s"), QString(), link, app)),
              QStringLiteral("http://yunxi.example/a/3001\n\n--\n分享自 云溪\n--"));

    // Each of these characters is three bytes in UTF-8 and so nine characters once
    // percent-encoded: 3000 of them give 27000, enough to force a cut.
    const QString longText = QString(3000, QChar(u'字')) + QStringLiteral("😀");
    const QUrl cut = ShareMailContent::mailLink(ShareMailContent::subject(longText, app), longText, link, app);
    EXPECT_LE(cut.toEncoded().size(), ShareMailContent::kLinkLimit);
    // The slack stays below 20 because one more character costs nine; a larger gap would mean that
    // text was dropped without need.
    EXPECT_GT(cut.toEncoded().size(), ShareMailContent::kLinkLimit - 20) << "as much of the text as fits";
    const QString body = bodyOf(cut);
    EXPECT_TRUE(body.contains(QStringLiteral("字…\n\n") + link)) << "the text is cut, never the link";

    // The link may not be shortened, so when it cannot fit even without a text the answer is an
    // empty URL, which callers have to check for.
    EXPECT_TRUE(ShareMailContent::mailLink(QStringLiteral("s"), QString(), QString(3000, QLatin1Char('a')), app).isEmpty())
        << "a link too long for any mail";
}

TEST(JVSDUtilitiesShareProductTest, TitleAndTextByScene)
{
    using P = QPair<QString, QString>;
    // Scene 1 puts the slogan in front of the name and leaves the text empty. Scene 0 keeps the
    // name as the title and puts the slogan before the description, if there is one. Scene 2
    // yields an empty pair.
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(1, "豆浆", "早餐特惠", "描述"), P(QStringLiteral("【早餐特惠】豆浆"), QString()));
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(0, "豆浆", "早餐特惠", ""), P(QStringLiteral("豆浆"), QStringLiteral("【早餐特惠】")));
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(0, "豆浆", "早餐特惠", "描述"), P(QStringLiteral("豆浆"), QStringLiteral("【早餐特惠】描述")));
    EXPECT_EQ(JVSDUtilitiesShare::productTitleAndText(2, "豆浆", "早餐特惠", "描述"), P());
}

TEST_F(JVSDUtilitiesShareTest, MailFallsBackToTheMailLinkWithTheDownloadPage)
{
    pf::UrlOpener::shared().setRecording(true);
    JVSDUtilitiesShare::shareViaEmailShareText(QStringLiteral("好文 & 推荐"), QString());
    // Recording ends before the first ASSERT, since a failed ASSERT returns from the test and
    // would leave the shared opener recording.
    pf::UrlOpener::shared().setRecording(false);
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    const QUrl link = pf::UrlOpener::shared().recordedUrls().first();
    pf::UrlOpener::shared().clearRecordedUrls();
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(link);
    EXPECT_TRUE(query.queryItemValue("subject", QUrl::FullyDecoded).startsWith(QStringLiteral("好文 & 推荐 分享自 ")));
    // No link was passed, so the address of the download page takes its place after the text.
    EXPECT_TRUE(query.queryItemValue("body", QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("好文 & 推荐\n\n") + AppDownloadPage::appDownURL()));
}

// Where no mail program takes the link, the user is told why instead of seeing the panel just go.
TEST_F(JVSDUtilitiesShareTest, WithoutAMailProgramTheUserIsToldWhy)
{
    // A handler that returns false plays the part of a system where nothing opens mailto links. It
    // is removed right after the call, before anything can fail.
    pf::UrlOpener::shared().registerScheme(QStringLiteral("mailto"), [](const QUrl &) { return false; });
    JVSDUtilitiesShare::shareViaEmailShareText(QStringLiteral("好文"), QString());
    pf::UrlOpener::shared().unregisterScheme(QStringLiteral("mailto"));
    uitest::settle();
    pf::AlertView *alert = uitest::shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), ShareMailContent::NoMailProgramText);
    // Answering the alert also closes it, so it does not stay up after the test.
    EXPECT_TRUE(uitest::answerAlert(QStringLiteral("确定")));
}

TEST_F(JVSDUtilitiesShareTest, BoundVendorOpensTheComposeScreenAsTheOnlySelection)
{
    // The second list names the unbound vendors: 12 is not bound, 11 is. That is why the login
    // check for 12 fails below while sharing through 11 goes straight to the compose screen.
    setVendors({QStringLiteral("11"), QStringLiteral("12")}, {QStringLiteral("12")});
    pf::ViewController *root = window().rootViewController();
    EXPECT_FALSE(JVSDUtilitiesShare::isVendorLoggedIn(12, QStringLiteral("您没有登录腾讯微博，是否现在登录？"), root));
    uitest::settle();
    QString requested;
    // The callback receives the compose screen so that the caller can prepare it. The value is
    // read back inside the callback, which also proves that the callback ran.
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
    // Vendor type 11 becomes the vendor id "11", and it must be the sole entry: vendors selected
    // by an earlier share must not receive this one.
    ASSERT_TRUE(selected && selected->size() == 1);
    EXPECT_EQ(selected->first()->vendorId, QStringLiteral("11"));
}
