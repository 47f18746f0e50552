#include "App/BridgesTestSupport.h"

#include "App/Bridges/Sharing/ChatSharing.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesToast.h"

namespace {

AppDelegateSharedEntity anArticle()
{
    auto made = std::make_shared<JurvanArticle>();
    made->articleId = QStringLiteral("3001");
    made->itemId = QStringLiteral("13001");
    return std::shared_ptr<JurvanSharableEntity>(made);
}

AppDelegateSharedEntity aShop()
{
    auto made = std::make_shared<JurvanShop>();
    made->formId = QStringLiteral("6001");
    return std::shared_ptr<JurvanSharableEntity>(made);
}

// FF D8 opens a JPEG stream. The decode is needed too, since bytes with just that marker give a
// null image of width 0.
bool isJpeg(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xD8") && QImage::fromData(bytes, "JPEG").width() > 0;
}

class ChatSharingTest : public BridgesTest
{
protected:
    static inline const QString Link = QStringLiteral("http://yunxi.example/a/3001");

    ChatSharingTest()
    {
        weChat->setInstalled(true);
        qq->setInstalled(true);
    }

    // Gives an empty text when no label with the toast's tag is in the window.
    QString shownToast()
    {
        const auto *label = qobject_cast<pf::Label *>(window.viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }
    // Looks at the latest article report alone. The target is the vendor number as text: "16"
    // after a WeChat share, "15" after a QQ one.
    bool reported(const char *target)
    {
        const auto report = server.requests().lastTo(QStringLiteral("/api/share/article"));
        return report && report->param(QStringLiteral("target")) == QLatin1String(target);
    }
    const ChatSharing &sharing() const { return bridges->sharing(); }
};

TEST_F(ChatSharingTest, ALinkGoesAsAWebPageWithTheIconAsThumbnailAndAConfirmedShareIsReported)
{
    bridges->sendWXMessageWithScene(1, Link, QStringLiteral("云溪大桥完成检修"), QStringLiteral("周末恢复通行"), QString(),
                                    anArticle());
    ASSERT_TRUE(waitUntil([this] { return !weChat->sentRequests().isEmpty(); }));

    const auto sent = std::get<SendMessageToWXReq>(weChat->sentRequests().first());
    EXPECT_FALSE(sent.bText);
    EXPECT_EQ(sent.scene, SendMessageToWXReq::WXSceneTimeline);
    EXPECT_EQ(sent.message.webpageUrl, Link);
    EXPECT_EQ(sent.message.title, QStringLiteral("云溪大桥完成检修"));
    EXPECT_EQ(sent.message.description, QStringLiteral("周末恢复通行"));
    EXPECT_TRUE(isJpeg(sent.message.thumbData)) << "the resource picture \"Icon\"";
    ASSERT_TRUE(waitUntil([this] { return reported("16"); }));
    EXPECT_FALSE(sharing().pendingShare());
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/share/article"))->param("text"), QStringLiteral("周末恢复通行"));
}

TEST_F(ChatSharingTest, AWebPageTheLibraryRefusesIsSentAgainAsText)
{
    // One byte for each "x" fills the limit exactly, and the "!" added below makes the description
    // one byte too long for a web page.
    const QString longDescription(WXApiStandIn::MaxDescriptionBytes, QLatin1Char('x'));
    bridges->sendWXMessageWithScene(0, Link, QStringLiteral("标题"), longDescription + QLatin1Char('!'), QString(),
                                    anArticle());
    ASSERT_TRUE(waitUntil([this] { return !weChat->sentRequests().isEmpty(); }));

    // The refused web page isn't among the sent requests, so the text retry is the single entry.
    ASSERT_EQ(weChat->sentRequests().size(), 1);
    const auto sent = std::get<SendMessageToWXReq>(weChat->sentRequests().first());
    EXPECT_TRUE(sent.bText);
    EXPECT_EQ(sent.text, longDescription + QLatin1Char('!'));
    EXPECT_TRUE(waitUntil([this] { return reported("16"); })) << "kept as the pending share, then confirmed";
}

TEST_F(ChatSharingTest, AMessageNoPlatformTakesShowsItsSendFailure)
{
    // The order counts: the first case needs WeChat installed, and the second removes it for the
    // rest of the test. The third isn't affected because it goes to QQ.
    const struct
    {
        const char *name;
        std::function<void()> send;
        QString toast;
    } cases[] = {
        {"a text message without text",
         [this] { bridges->sendWXMessageWithScene(0, QString(), QStringLiteral("标题"), QString(), QString(), anArticle()); },
         ChatSharing::WeChatSendFailed},
        {"no WeChat app",
         [this] {
             weChat->setInstalled(false);
             bridges->sendWXMessageWithScene(0, Link, QStringLiteral("标题"), QStringLiteral("内容"), QString(), anArticle());
         },
         ChatSharing::WeChatSendFailed},
        {"no QQ app",
         [this] {
             qq->setInstalled(false);
             bridges->sendQQMessageWithURLString(Link, QString(), QStringLiteral("标题"), QStringLiteral("内容"), aShop());
         },
         ChatSharing::QQSendFailed},
    };
    for (const auto &c : cases) {
        // The first two cases expect the same text, so a toast left over from one would end the
        // next wait at once.
        JVSDUtilitiesToast::removeToastFromParentView();
        c.send();
        EXPECT_TRUE(waitUntil([this, &c] { return shownToast() == c.toast; }, 2000)) << c.name;
        EXPECT_FALSE(sharing().pendingShare()) << c.name;
    }
}

TEST_F(ChatSharingTest, AnUnconfirmedShareShowsTheAnswersTextOrTheFailureAndIsNotReported)
{
    // Without a text in the answer the general failure is shown; with one, that text is shown as
    // it came.
    const struct
    {
        int errCode;
        QString errStr;
        QString toast;
    } cases[] = {{WXBaseResp::WXErrCodeUserCancel, QString(), ChatSharing::WeChatShareFailed},
                 {WXBaseResp::WXErrCodeSentFail, QStringLiteral("发送失败，请稍后重试"), QStringLiteral("发送失败，请稍后重试")}};
    for (const auto &c : cases) {
        weChat->setAnswer(c.errCode, c.errStr);
        bridges->sendWXMessageWithScene(0, Link, QStringLiteral("标题"), QStringLiteral("内容"), QString(), anArticle());
        EXPECT_TRUE(waitUntil([this, &c] { return shownToast() == c.toast; }, 2000)) << c.errCode;
        EXPECT_FALSE(sharing().pendingShare());
    }
    // An absent report can't be waited for, so this leaves time for a wrong one to arrive.
    processEventsFor(150);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/share/article")).isEmpty());
}

TEST_F(ChatSharingTest, AQQNewsMessageCarriesAJpegPreviewAndItsAnswerIsHandledByItsResult)
{
    // U+6865 takes three UTF-8 bytes, so this title is 600 bytes long. The expected title below
    // comes from the shared helper, so the check proves that the helper is applied, not where it
    // cuts.
    const QString longTitle(200, QChar(0x6865));
    bridges->sendQQMessageWithURLString(Link, QString(), longTitle, QStringLiteral("周末恢复通行"), aShop());
    ASSERT_TRUE(waitUntil([this] { return reported("15"); }));

    const QQNewsMessage sent = qq->sentMessages().first();
    EXPECT_EQ(sent.url, Link);
    EXPECT_EQ(sent.title, JVSDUtilities::titleForQQApiURLObjectWithString(longTitle));
    EXPECT_EQ(sent.description, QStringLiteral("周末恢复通行"));
    EXPECT_TRUE(isJpeg(sent.previewImageData));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/share/article"))->param("type"), QStringLiteral("2"));

    qq->setShareAnswer(QStringLiteral("-4"), QStringLiteral("用户取消分享"));
    bridges->sendQQMessageWithURLString(Link, QString(), QStringLiteral("标题"), QStringLiteral("内容"), aShop());
    EXPECT_TRUE(waitUntil([this] { return shownToast() == QStringLiteral("用户取消分享"); }, 2000));
    qq->setShareAnswer(QStringLiteral("-1"));
    bridges->sendQQMessageWithURLString(Link, QString(), QStringLiteral("标题"), QStringLiteral("内容"), aShop());
    EXPECT_TRUE(waitUntil([this] { return shownToast() == ChatSharing::QQShareFailed; }, 2000));
    // Still the one report from the first share; the answers -4 and -1 added none.
    EXPECT_EQ(server.requests().to(QStringLiteral("/api/share/article")).size(), 1);
}

} // namespace
