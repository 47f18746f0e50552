#include "ViewControllers/AccountTestSupport.h"

#include "Platform/Device/CameraDevice.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/PhotoLibraryViewController.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QTemporaryDir>

namespace {

using accounttest::AccountTest;

// What the details step hands to the screen that pushed it.
class DetailsHolder : public QObject, public JurvanRegistrationStepConfirmDetailViewDelegate
{
public:
    void navigationBackButtonTapped(QObject *) override { ++backs; }
    void nextStepButtonTapped(QObject *) override { ++nexts; }
    QString phoneNumber() const override { return {}; }
    void setPhoneNumber(const QString &) override {}
    QString password() const override { return m_password; }
    void setPassword(const QString &password) override { m_password = password; }
    QString avatarImageId() const override { return m_avatar; }
    void setAvatarImageId(const QString &avatar) override { m_avatar = avatar; }
    QString nickName() const override { return m_nick; }
    void setNickName(const QString &nick) override { m_nick = nick; }

    int backs = 0;
    int nexts = 0;
    QString m_password, m_avatar, m_nick = QStringLiteral("老街茶客");
};

class NoCamera : public pf::CameraDevice
{
public:
    bool isAvailable() const override { return false; }
    void capture(pf::ContextGuard, Completion) override {}
};

class ConfirmDetailViewControllerTest : public AccountTest
{
protected:
    ConfirmDetailViewControllerTest()
    {
        pf::CameraDevice::install(std::make_shared<NoCamera>());
        pf::PhotoLibrary::setFolder(photos.path());
        QImage wide(400, 200, QImage::Format_RGB32);
        wide.fill(QColor(120, 180, 90));
        wide.save(photos.filePath(QStringLiteral("IMG_0001.png")));
        details = new ConfirmDetailViewController;
        details->setTitle(QStringLiteral("注册"));
        details->setDelegate(&holder);
        push(details);
    }
    ~ConfirmDetailViewControllerTest() override
    {
        pf::CameraDevice::install(nullptr);
        pf::PhotoLibrary::setFolder(QString());
    }

    // Picks the library's only photo; answers the picker.
    pf::ImagePickerController *pickFromLibrary()
    {
        details->openImagePicker(false);
        uitest::settle();
        auto *picker = qobject_cast<pf::ImagePickerController *>(stack->presentedViewController());
        EXPECT_TRUE(picker);
        auto *library = picker ? qobject_cast<pf::PhotoLibraryViewController *>(picker->topViewController()) : nullptr;
        EXPECT_TRUE(library && library->photos().size() == 1);
        if (library && !library->photos().isEmpty())
            library->pickPhotoAtIndex(0);
        return picker;
    }

    QTemporaryDir photos;
    DetailsHolder holder;
    ScopedScreenRegistrations registrations;
    QPointer<ConfirmDetailViewController> details;
};

TEST_F(ConfirmDetailViewControllerTest, HandsTheValuesOnOnlyWithTwoEqualPasswords)
{
    EXPECT_EQ(details->textFieldWithTag(ConfirmDetailViewController::kNickNameTag)->text(), QStringLiteral("老街茶客"));
    details->textFieldWithTag(ConfirmDetailViewController::kNickNameTag)->setText(QString());
    details->textFieldWithTag(ConfirmDetailViewController::kPasswordTag)->setText(QStringLiteral("pw"));
    details->headerButtonTapped();
    EXPECT_EQ(details->warningLabel()->text(), QStringLiteral("请输入密码"));
    details->textFieldWithTag(ConfirmDetailViewController::kRepeatTag)->setText(QStringLiteral("pw"));
    details->textFieldShouldReturn(details->textFieldWithTag(ConfirmDetailViewController::kRepeatTag));
    EXPECT_TRUE(details->warningLabel()->isHidden());
    EXPECT_EQ(holder.nexts, 1);
    EXPECT_EQ(holder.m_password, QStringLiteral("pw"));
    EXPECT_EQ(holder.m_nick, QString()) << "an empty nickname goes to the server, which decides";
    details->navigationLeftButtonTapped();
    EXPECT_EQ(holder.backs, 1);
}

// The warning's label sits in a table header that is built when the table lays out.
TEST_F(ConfirmDetailViewControllerTest, ATapBeforeTheFirstLayoutStillShowsItsWarning)
{
    auto *fresh = new ConfirmDetailViewController;
    fresh->setDelegate(&holder);
    stack->pushViewController(fresh, true);
    fresh->headerButtonTapped();
    ASSERT_TRUE(fresh->warningLabel());
    EXPECT_EQ(fresh->warningLabel()->text(), QStringLiteral("请输入密码"));
    EXPECT_FALSE(fresh->warningLabel()->isHidden());
}

// The avatar is chosen before the account exists: the picture shows in the circle at once, is
// uploaded without a session, and the screen says how the upload went; a failed upload puts the
// avatar the account had back.
TEST_F(ConfirmDetailViewControllerTest, APickedPhotoIsShownUploadedAndPutBackWhenTheUploadFails)
{
    details->openImagePicker(true);
    EXPECT_EQ(toastText(), ConfirmDetailViewController::NoCameraText);

    registrations.unregisterClass(QStringLiteral("UserAvatarSettingViewController"));
    ASSERT_TRUE(pickFromLibrary());
    ASSERT_TRUE(waitUntil([&] { return !details->avatarImageView()->image().isNull(); }));
    EXPECT_EQ(details->avatarImageView()->image().size(), QSizeF(200, 200)) << "without a crop screen, the middle square";
    EXPECT_TRUE(waitUntil([&] { return !stack->presentedViewController(); }));
    EXPECT_EQ(toastText(), QStringLiteral("上传中…"));
    EXPECT_FALSE(details->actionButton()->isEnabled()) << "完成 waits for the avatar";
    EXPECT_TRUE(waitForToast(QStringLiteral("头像上传成功"))) << "nobody is signed in while registering";
    const QString uploaded = holder.m_avatar;
    EXPECT_TRUE(uploaded.startsWith(QStringLiteral("avatar."))) << "the id the upload answered: " << uploaded.toStdString();
    EXPECT_EQ(details->avatarImageView()->image().size(), QSizeF(200, 200));
    EXPECT_TRUE(details->actionButton()->isEnabled());

    server.faults().inject(QStringLiteral("/api/upload/image"), sample::Fault::of(sample::Fault::Kind::ServerError));
    QImage square(80, 80, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    details->didCreateAvatar(square);
    EXPECT_TRUE(waitForToast(QStringLiteral("头像上传失败")));
    EXPECT_EQ(details->avatarImageView()->image().size(), QSizeF(200, 200)) << "the uploaded avatar is back";
    EXPECT_EQ(holder.m_avatar, uploaded);
    EXPECT_TRUE(details->actionButton()->isEnabled());
}

// The picker's light bar gets dark status-bar text whatever the theme chose, until it closes.
TEST_F(ConfirmDetailViewControllerTest, ThePickersLightBarHasDarkStatusBarText)
{
    pf::Window *window = pf::Window::keyWindow();
    ASSERT_TRUE(window);
    window->setStatusBarStyle(pf::StatusBarView::Style::LightContent);
    details->openImagePicker(false);
    uitest::settle();
    auto *picker = qobject_cast<pf::ImagePickerController *>(stack->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(window->statusBarStyle(), pf::StatusBarView::Style::Default);
    picker->cancel();
    ASSERT_TRUE(waitUntil([&] { return !stack->presentedViewController(); }));
    EXPECT_EQ(window->statusBarStyle(), pf::StatusBarView::Style::LightContent);
    window->setStatusBarStyle(pf::StatusBarView::Style::Default);
}

// The picked photo goes through the crop screen on the picker's own stack; its square is the
// avatar, 320 × 320 points at scale 2, and the picker closes once it is handed over.
TEST_F(ConfirmDetailViewControllerTest, APickedPhotoIsCroppedOnThePickersStackBeforeItIsUploaded)
{
    pf::ImagePickerController *picker = pickFromLibrary();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<UserAvatarSettingViewController *>(picker->topViewController()); }));
    auto *crop = qobject_cast<UserAvatarSettingViewController *>(picker->topViewController());
    EXPECT_EQ(crop->image().size(), QSize(400, 200));
    EXPECT_EQ(crop->delegateObject(), details.data());
    EXPECT_TRUE(details->avatarImageView()->image().isNull()) << "nothing before the crop is confirmed";
    uitest::settle();
    crop->imageConfirmmed();
    ASSERT_TRUE(waitUntil([&] { return !details->avatarImageView()->image().isNull(); }));
    const QImage avatar = details->avatarImageView()->image().bitmap();
    EXPECT_EQ(avatar.size(), QSize(640, 640));
    EXPECT_EQ(QColor(avatar.pixel(320, 320)), QColor(120, 180, 90));
    EXPECT_TRUE(waitUntil([&] { return !stack->presentedViewController(); }));
    EXPECT_TRUE(waitForToast(QStringLiteral("头像上传成功")));
    EXPECT_TRUE(holder.m_avatar.startsWith(QStringLiteral("avatar."))) << holder.m_avatar.toStdString();
}

} // namespace
