/*
 * Tests how the app is recommended by mail, by SMS and from the share panel. The fixture presents
 * an empty screen, ties the sharing object to it and installs a message composer double that
 * records what it is asked to present. A test hands in the share texts as a parsed reply, starts
 * one route and reads the link, the double or the toast. The composer and the QR image id are
 * process-wide, so the destructor resets them.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Shared/Share/ShareAppActionView.h"
#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"
#include "support/MessageComposerDouble.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

class MoreTabAppSharingTest : public sharetest::ShareTest
{
protected:
    // Members are initialised in the order of their declaration, so the screen has to stay
    // declared ahead of the sharing object that takes it.
    MoreTabAppSharingTest() : screenController(new pf::ViewController), sharing(new MoreTabAppSharing(screenController))
    {
        pf::MessageComposer::install(composer);
        window().rootViewController()->presentViewController(screenController, false);
        uitest::settle();
    }
    ~MoreTabAppSharingTest() override
    {
        // Dialogs and toasts go first, while the screen they belong to is still presented.
        pf::OverlayDialog::dismissAllAsCancelled();
        JVSDUtilitiesToast::removeToastFromParentView();
        pf::MessageComposer::install(nullptr);
        JurvanAppStatus::sharedInstance().buildQRImageId.clear();
        window().rootViewController()->dismissViewController(false);
        uitest::settle();
    }

    // What the share texts' reader makes of the reply, handed to the sharing.
    void setShareTexts(const QJsonObject &reply)
    {
        sharing->didGetShareApp(ReplyReading::record<JurvanApp, &JurvanApp::initWithDictionary>(reply, std::nullopt));
    }
    // A picture of the format in the image cache under the id, as the QR image.
    static void cacheQRPicture(const QString &imageId, const char *format)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString path = ImageCacheAccess::imagePathWithImageId(imageId);
        QDir().mkpath(QFileInfo(path).path());
        // A failed assertion only leaves this helper, and the image id then stays unset.
        ASSERT_TRUE(picture.save(path, format));
        JurvanAppStatus::sharedInstance().buildQRImageId = imageId;
    }
    QString toastText() const
    {
        // The toast is looked up by tag in the screen's own view, so an empty result means that
        // none is up.
        auto *label = qobject_cast<pf::Label *>(screenController->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }

    QPointer<pf::ViewController> screenController;
    QPointer<MoreTabAppSharing> sharing;
    std::shared_ptr<MessageComposerDouble> composer = std::make_shared<MessageComposerDouble>();
};

} // namespace

TEST_F(MoreTabAppSharingTest, MailCarriesTheTextAndTheDownloadPageInPlaceOfTheQRPicture)
{
    setShareTexts({{"email", QJsonObject{{"title", "A&B"}, {"body", "县城 & 乡村"}}}});
    // A QR picture is on hand, so the missing img tag below shows that the mail leaves it out by
    // choice.
    cacheQRPicture(QStringLiteral("qr.jpg.1"), "JPEG");
    const QUrl link = sharing->mailLink();
    EXPECT_EQ(link.toString(QUrl::RemoveQuery), QStringLiteral("mailto:share@example.invalid"));
    const QUrlQuery query(link);
    // The ampersand must be escaped in the link. Unescaped, it would end the value and the subject
    // would read back as "A".
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("A&B"));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith(QStringLiteral("县城 & 乡村\n\n") + AppDownloadPage::appDownURL())) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("<img")));
}

TEST_F(MoreTabAppSharingTest, SmsGoesThroughTheComposerWhenTheDeviceCanSendTexts)
{
    setShareTexts({{"sms", QStringLiteral("下载云溪生活")}});
    sharing->shareActionViewDidSelectSMS(nullptr);
    ASSERT_EQ(composer->presented.size(), 1);
    EXPECT_EQ(composer->presented.first().body, QStringLiteral("下载云溪生活"));
    // The toast may come after the call returns, so the test waits for it.
    ASSERT_TRUE(waitUntil([this] { return !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(), QStringLiteral("短信发送成功"));

    composer->canSend = false;
    sharing->shareViaSMS();
    // Still the one message from before: a device that cannot send gets the alert and nothing
    // reaches the composer.
    EXPECT_EQ(composer->presented.size(), 1);
    auto *warning = window().findChild<pf::AlertView *>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->message(), MoreTabAppSharing::NoSMSMessage);
}

TEST_F(MoreTabAppSharingTest, ThePanelWaitsForTheShareTextsThenOpensOverTheScreen)
{
    sharing->showSharePanel();
    // Without share texts, the request ends in a toast and no panel. It is made again below, once
    // the texts are in.
    EXPECT_EQ(toastText(), MoreTabAppSharing::WaitingText);
    EXPECT_EQ(window().findChild<ShareAppActionView *>(), nullptr);

    setShareTexts({{"weibo", QStringLiteral("云溪生活")}});
    sharing->showSharePanel();
    uitest::settle();
    EXPECT_NE(window().findChild<ShareAppActionView *>(), nullptr);
}
