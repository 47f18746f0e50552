/*
 * Drives the profile editor the way a user would, by tapping rows, sheets and alerts, and then
 * checks the screen on top, the row texts, the toast and the number of requests the test server
 * received. The avatar tests follow one chain: action sheet, picker, crop screen, then upload,
 * profile update and user refresh, with a toast at the end that tells how far it got. Much of the
 * state lives in static or shared objects (current user, toast, photo folder, camera device), so
 * the tests put it in place before the editor opens and reset several of these between rounds or
 * at the end. Server replies arrive later, so results that depend on them are waited for before
 * requests are counted.
 */
#include "ViewControllers/PersonalDetail/UserInfoTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanUser.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Device/CameraDevice.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/PhotoLibraryViewController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "ViewControllers/Launch/ChangePasswordViewController.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/PersonalDetail/UserAvatarTableViewCell.h"
#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"
#include "ViewControllers/PersonalDetail/UserVendorTableViewCell.h"
#include "ViewControllers/Registration/PhoneBindingViewController.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewController.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "support/ScopedScreenRegistrations.h"
#include "support/TempDataRoot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using userinfotest::UserInfoTest;

// The header of the user's home opens the editor; signing out asks first, "否" leaves everything
// as it was, "是" signs out on the server, and the home is shown again with the anonymous user.
TEST_F(UserInfoTest, TheHomesHeaderOpensTheEditorWhoseFooterSignsOutAfterAsking)
{
    signIn(QStringLiteral("aming"));
    // The name is copied now because signing out replaces the current user with one whose name is
    // empty.
    const QString name = JurvanSDLibraryAccount::getCurrentUser()->userName;
    ASSERT_FALSE(name.isEmpty());
    auto *home = openHome();
    ASSERT_NE(home->headerView(), nullptr);
    EXPECT_EQ(home->headerView()->levelTextLabel()->text(), QStringLiteral("等级"));
    tap(home->headerView());
    auto *editor = qobject_cast<JurvanUserInfoViewController *>(top());
    ASSERT_NE(editor, nullptr) << "the header opens the profile editor";
    EXPECT_EQ(editor->navigationBar()->title(), QStringLiteral("编辑个人资料"));
    // Rows are compared as title, '=' and value, so a user named X has to appear as "昵称=X".
    EXPECT_TRUE(shownRows(editor).contains(QStringLiteral("昵称=") + name)) << shownRows(editor).join(' ').toStdString();

    pf::Button *logout = editor->logoutButton();
    EXPECT_EQ(logout->title(pf::Button::Normal), QStringLiteral("退出登录"));
    // Button 0 is "否" and button 1 is "是". Declining has to come first: the second round taps the
    // same button again, which only works if "否" enabled it, and confirming closes the editor.
    for (const int answer : {0, 1}) {
        tap(logout);
        pf::AlertView *shown = question();
        ASSERT_NE(shown, nullptr) << answer;
        EXPECT_EQ(shown->message(), QStringLiteral("是否确认退出"));
        // The button is disabled while the question is open, so a second tap can't raise a second
        // question.
        EXPECT_FALSE(logout->isEnabled()) << "held while asking";
        tap(shown->button(answer));
        if (answer == 0) {
            EXPECT_TRUE(logout->isEnabled()) << "否 gives the button back";
            EXPECT_EQ(countTo(QStringLiteral("/login/logout")), 0) << "否 sends nothing";
            EXPECT_EQ(top(), editor);
        }
    }
    ASSERT_TRUE(waitUntil([&] { return top() == home; })) << "signed out, the editor leaves";
    // The count covers both rounds, so exactly one request means that only "是" sent it.
    EXPECT_EQ(countTo(QStringLiteral("/login/logout")), 1);
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->isAnoymous);
    EXPECT_TRUE(user->userName.isEmpty());
    EXPECT_TRUE(JurvanSDLibraryAccount::userToken().isEmpty());
    EXPECT_EQ(toastText(), QString()) << "the busy toast is gone";
    EXPECT_TRUE(waitUntil([&] { return home->navigationBar()->title() == QStringLiteral("个人中心"); }))
        << "the home shows the signed-out user";
}

// Without a phone both the phone and the password rows lead to binding one; a newly stored user
// with a phone rebuilds the rows, after which the phone row does nothing and the password row
// changes the password. The phone completes the profile: its points are announced once.
TEST_F(UserInfoTest, PhoneAndPasswordRowsFollowTheStoredPhone)
{
    // The rule named "profile" supplies both the text and the points of the announcement: its
    // message and score 10 become "完善个人资料 +10" further down. It has to be set before the phone is
    // stored, as that is what triggers the card.
    JurvanAppStatus::sharedInstance().setScoreRulesData(
        QJsonArray{QJsonObject{{"name", "profile"}, {"score", 10}, {"message", QStringLiteral("完善个人资料")}}});
    // Reads the points card as title, space and text. A toast view of another kind, or no view,
    // gives an empty string, so only a points card counts as an announcement.
    const auto pointsShown = [] {
        auto *card = qobject_cast<JurvanAlertedToastView *>(JurvanToast::sharedInstance().view());
        return card ? card->titleLabel()->text() + ' ' + card->textLabel()->text() : QString();
    };
    // Name, address, description and avatar are filled in and only the phone is left out, so that
    // storing a phone later is the one step that completes the profile.
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    user->userName = QStringLiteral("溪畔阿明");
    user->addr = QStringLiteral("3幢");
    user->desc = QStringLiteral("爱好摄影");
    user->userAvatar = QStringLiteral("avatar-2001");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    auto *editor = new JurvanUserInfoViewController(user, nullptr);
    push(editor);
    const QStringList unbound = shownRows(editor);
    for (const QString &row : {QStringLiteral("手机号=绑定手机"), QStringLiteral("密码=创建密码"), QStringLiteral("等级=0级"),
                               QStringLiteral("哪栋楼=3幢")})
        EXPECT_TRUE(unbound.contains(row)) << row.toStdString() << " in " << unbound.join(' ').toStdString();
    EXPECT_FALSE(unbound.join(' ').contains(QStringLiteral("所在地"))) << "a single-region app has no region row";

    for (const QString &row : {QStringLiteral("手机号"), QStringLiteral("密码")}) {
        tapRow(editor, row);
        EXPECT_TRUE(qobject_cast<PhoneBindingViewController *>(top())) << row.toStdString();
        // Going back to the editor without animation lets the next row be tapped from the same
        // starting point.
        stack->popToViewController(editor, false);
        uitest::settle();
    }

    // The phone goes into a copy, because the editor was given the first object and would share
    // any change made to it directly. The rows can then change only because the new user was
    // stored.
    auto bound = std::make_shared<JurvanUser>(*user);
    bound->phoneNumber = QStringLiteral("13905760001");
    JurvanSDLibraryAccount::setCurrentUser(bound, true);
    uitest::settle();
    const QStringList withPhone = shownRows(editor);
    EXPECT_TRUE(withPhone.contains(QStringLiteral("手机号=13905760001"))) << withPhone.join(' ').toStdString();
    EXPECT_TRUE(withPhone.contains(QStringLiteral("密码=修改密码")));
    EXPECT_EQ(pointsShown(), QStringLiteral("完善个人资料 +10"));
    // The first card has to be gone before the user is stored again, otherwise the next check
    // would read the old card and take it for a second announcement.
    JurvanToast::sharedInstance().dismissAll();
    ASSERT_TRUE(waitUntil([] { return !JurvanToast::sharedInstance().isShowingToast(); }));
    // Another new object with the same id and the same complete profile: the points must depend on
    // the user, not on which object holds the data.
    JurvanSDLibraryAccount::setCurrentUser(std::make_shared<JurvanUser>(*bound), true);
    uitest::settle();
    EXPECT_EQ(pointsShown(), QString()) << "once per user";
    tapRow(editor, QStringLiteral("手机号"));
    EXPECT_EQ(top(), editor) << "a bound phone opens nothing";
    tapRow(editor, QStringLiteral("密码"));
    auto *password = qobject_cast<ChangePasswordViewController *>(top());
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->title(), QStringLiteral("修改密码"));
}

// A photo from the album: the sheet offers the camera and the album, the picture goes to the
// crop screen on the picker's stack, and the square framed there ("完成") shows in the row at
// once, is uploaded, set as the avatar and the user refreshed. A failed or refused upload says so
// and sends no update; a refused update gives the facade's reason. The new picture stays.
TEST_F(UserInfoTest, APickedPhotoIsCroppedShownAndUploadedAndARefusalSaysSo)
{
    QTemporaryDir photos;
    pf::PhotoLibrary::setFolder(photos.path());
    // The picture is twice as wide as it is high, so a square result proves that it was cropped.
    // It has one flat colour, so the middle of any crop has the colour of the original.
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(QColor(120, 180, 90));
    wide.save(photos.filePath(QStringLiteral("IMG_0001.png")));
    // The stored user's avatar as the rest of the application shows it (a user home's header):
    // the picture that was sent, not a stand-in.
    const auto expectAvatarShownOutsideTheEditor = [this](const QColor &sent) {
        auto *header = new JurvanUserHomeTableHeaderView;
        header->setFrame(QRectF(0, 0, 320, 200));
        window().addSubview(header);
        header->setUser(JurvanSDLibraryAccount::getCurrentUser(), nullptr, QStringLiteral("等级"));
        // The placeholder shows until the picture comes from the image host.
        const auto middle = [header] {
            const QImage shown = header->imageView()->image().uprightBitmap();
            return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
        };
        // Adds up the differences of the three channels and accepts a total below 30, which leaves
        // room for small shifts from scaling or encoding. For a sent (120, 180, 90), a shown (125,
        // 176, 93) gives 5 + 4 + 3 = 12 and passes. The validity check matters because an invalid
        // colour reads as black and could otherwise match a dark picture.
        const auto isSent = [&] {
            const QColor colour = middle();
            return colour.isValid() && qAbs(colour.red() - sent.red()) + qAbs(colour.green() - sent.green())
                                               + qAbs(colour.blue() - sent.blue()) < 30;
        };
        EXPECT_TRUE(waitUntil(isSent)) << middle().name().toStdString() << " for " << sent.name().toStdString();
        header->removeFromSuperview();
        header->deleteLater();
    };
    // One run of the avatar change. Together, toast and updates tell where the chain stopped: no
    // update means that it ended at the upload, one update with "修改失败" means that the upload went
    // through and the update was refused.
    struct Case
    {
        QString account;
        bool uploadFails; // the server errs on "upload/image"
        QString toast;
        int updates; // "user/update" requests sent
    };
    const Case cases[] = {
        {QStringLiteral("aming"), false, JurvanUserInfoViewController::AvatarChangedText, 1},
        {QStringLiteral("aming"), true, JurvanUserInfoViewController::AvatarFailedText, 0},
        {QStringLiteral("qixing"), false, JurvanUserInfoViewController::AvatarFailedText, 0}, // the upload is refused
        {QStringLiteral("lvluo"), false, QStringLiteral("修改失败"), 1},                      // the avatar is refused
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.account.toStdString() + (c.uploadFails ? " upload fails" : ""));
        // Counts are expected per case, so the requests of the case before are dropped first.
        server.requests().clear();
        if (c.uploadFails)
            server.faults().inject(QStringLiteral("/api/upload/image"), sample::Fault::of(sample::Fault::Kind::ServerError));
        signIn(c.account);
        auto *editor = new JurvanUserInfoViewController(JurvanSDLibraryAccount::getCurrentUser(), nullptr);
        push(editor);
        auto *avatarRow =
            qobject_cast<UserAvatarTableViewCell *>(editor->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
        ASSERT_NE(avatarRow, nullptr);
        EXPECT_EQ(avatarRow->detailTextLabel()->text(), QStringLiteral("修改头像"));

        tap(avatarRow);
        auto *sheet = window().findChild<pf::ActionSheet *>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->button(sheet->firstOtherButtonIndex())->title(pf::Button::Normal), QStringLiteral("拍照"));
        tap(sheet->button(sheet->firstOtherButtonIndex() + 1));
        auto *picker = qobject_cast<pf::ImagePickerController *>(stack->presentedViewController());
        ASSERT_NE(picker, nullptr);
        auto *library = qobject_cast<pf::PhotoLibraryViewController *>(picker->topViewController());
        // The cast is tested before the wait, so the lambda never uses a null library. The photo
        // can be picked only once the library has listed it.
        ASSERT_TRUE(library && waitUntil([&] { return library->photos().size() == 1; }));
        library->pickPhotoAtIndex(0);
        UserAvatarSettingViewController *crop = nullptr;
        // The assignment inside the condition is intended: each poll casts the screen on top
        // again, and the wait ends when the cast gives a crop screen, which is then left in crop.
        ASSERT_TRUE(waitUntil([&] { return (crop = qobject_cast<UserAvatarSettingViewController *>(picker->topViewController())); }))
            << "the crop screen is pushed on the picker's stack";
        EXPECT_EQ(crop->image().size(), QSize(400, 200));
        // Confirms the framing as it stands, without moving or zooming. The 400 by 200 picture
        // comes back as the 320 by 320 square checked in the row.
        crop->imageConfirmmed();
        ASSERT_TRUE(waitUntil([&] { return !stack->presentedViewController(); }));
        EXPECT_TRUE(waitUntil([&] { return avatarRow->imageView()->image().size() == QSizeF(320, 320); })) << "shown at once";
        // The toast closes the chain, so it is awaited before counting; counting earlier could
        // miss requests that are still to be sent.
        EXPECT_TRUE(waitForToast(c.toast));
        EXPECT_EQ(countTo(QStringLiteral("/api/upload/image")), 1);
        EXPECT_EQ(countTo(QStringLiteral("/api/user/update")), c.updates);
        if (c.updates == 1)
            EXPECT_FALSE(paramsOf(QStringLiteral("/api/user/update"))[QStringLiteral("avatar")].isEmpty())
                << "the uploaded picture's id becomes the avatar";
        // The user is fetched again only after the server accepted the new avatar, so every case
        // that fails expects no refresh.
        EXPECT_EQ(countTo(QStringLiteral("/api/user/me")), c.toast == JurvanUserInfoViewController::AvatarChangedText ? 1 : 0);
        EXPECT_EQ(avatarRow->imageView()->image().size(), QSizeF(320, 320)) << "the new picture stays";
        if (c.toast == JurvanUserInfoViewController::AvatarChangedText)
            expectAvatarShownOutsideTheEditor(wide.pixelColor(200, 100));
        // Cleared after every case, whether or not a fault was set, so that the upload error of
        // the second case doesn't reach the third, which expects a refusal by the server itself.
        server.faults().clear(QStringLiteral("/api/upload/image"));
        // The second and third cases expect the same text, so a toast left over from one would
        // satisfy the wait of the next before its own upload had finished.
        JVSDUtilitiesToast::removeToastFromParentView();
        stack->popToViewController(start, false);
        uitest::settle();
    }
    pf::PhotoLibrary::setFolder(QString());
}

// A camera device that reports itself as unavailable. Its capture drops the completion, so code
// that started a capture anyway would get no answer.
class NoCamera : public pf::CameraDevice
{
public:
    bool isAvailable() const override { return false; }
    void capture(pf::ContextGuard, Completion) override {}
};

// Without a camera "拍照" says so. A photo from the album goes to the crop screen on the picker's
// stack; its square shows at once and goes up, one change at a time. A refused profile update or
// a failed refresh says so and the new picture stays in the row.
TEST_F(UserInfoTest, TheAvatarIsCroppedByTheCropScreenAndStaysWhenALaterStepFails)
{
    pf::CameraDevice::install(std::make_shared<NoCamera>());
    QTemporaryDir photos;
    pf::PhotoLibrary::setFolder(photos.path());
    QImage tall(300, 500, QImage::Format_RGB32);
    tall.fill(QColor(200, 120, 60));
    tall.save(photos.filePath(QStringLiteral("IMG_0001.png")));
    // The pointers don't own the screens and turn null when a screen is deleted. The list is
    // declared before the registrations, whose factory refers to it, so it is destroyed after
    // them.
    QList<QPointer<userinfotest::CropStandIn>> crops;
    ScopedScreenRegistrations registrations;
    registrations.registerClass(QStringLiteral("UserAvatarSettingViewController"), [&crops](const ScreenRequest &) {
        auto screen = std::make_unique<userinfotest::CropStandIn>();
        // The pointer is noted before the return, which passes ownership of the screen to the
        // caller.
        crops.append(screen.get());
        return screen;
    });
    signIn(QStringLiteral("aming"));
    auto *editor = new JurvanUserInfoViewController(JurvanSDLibraryAccount::getCurrentUser(), nullptr);
    push(editor);
    auto *avatarRow = qobject_cast<UserAvatarTableViewCell *>(editor->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(avatarRow, nullptr);
    // Opens the sheet anew and returns the button at an offset from the first choice: 0 is the
    // camera, 1 the album. It uses EXPECT because ASSERT returns without a value, which a lambda
    // that returns a button can't do.
    const auto sheetButton = [&](int offset) {
        tap(avatarRow);
        auto *sheet = window().findChild<pf::ActionSheet *>();
        EXPECT_NE(sheet, nullptr);
        return sheet ? sheet->button(sheet->firstOtherButtonIndex() + offset) : nullptr;
    };
    tap(sheetButton(0));
    EXPECT_EQ(toastText(), QStringLiteral("呜呜，设备不支持"));
    EXPECT_EQ(stack->presentedViewController(), nullptr);

    // Each round picks the photo, crops it to a square of the given side and answers.
    const auto changeAvatar = [&](int side) {
        tap(sheetButton(1));
        auto *picker = qobject_cast<pf::ImagePickerController *>(stack->presentedViewController());
        ASSERT_NE(picker, nullptr);
        auto *library = qobject_cast<pf::PhotoLibraryViewController *>(picker->topViewController());
        ASSERT_TRUE(library && waitUntil([&] { return library->photos().size() == 1; }));
        library->pickPhotoAtIndex(0);
        // Screens from earlier rounds stay in the list, so the last entry must be both alive and
        // on top of the current picker before it counts as this round's crop screen.
        ASSERT_TRUE(waitUntil([&] { return !crops.isEmpty() && crops.last() && picker->topViewController() == crops.last(); }))
            << "the crop screen is pushed on the picker's stack";
        EXPECT_EQ(crops.last()->image.size(), QSize(300, 500));
        EXPECT_EQ(crops.last()->delegate, editor);
        // Each round passes a different side (640, then 320 and 330). The size in the row
        // therefore tells the new picture from the one before it; with equal sizes the wait below
        // would already pass on the old picture.
        QImage square(side, side, QImage::Format_RGB32);
        square.fill(Qt::darkCyan);
        editor->userAvatarSettingViewControllerDidFinishCreatingAvatar(crops.last(), square);
        ASSERT_TRUE(waitUntil([&] { return !stack->presentedViewController(); }));
        EXPECT_TRUE(waitUntil([&] { return avatarRow->imageView()->image().size() == QSizeF(side, side); })) << "shown at once";
    };

    // The delay of one second keeps the upload running long enough for the second tap below to
    // arrive while it is still busy.
    server.faults().inject(QStringLiteral("/api/upload/image"), sample::Fault::delayed(std::chrono::milliseconds(1000)));
    changeAvatar(640);
    EXPECT_EQ(toastTextNow(), QStringLiteral("上传中…"));
    // Tapped directly and not through sheetButton, which expects a sheet to open; here none may
    // appear.
    tap(avatarRow);
    EXPECT_EQ(toastText(), QStringLiteral("正在上传…")) << "one change at a time";
    EXPECT_EQ(window().findChild<pf::ActionSheet *>(), nullptr);
    EXPECT_TRUE(waitForToast(JurvanUserInfoViewController::AvatarChangedText));
    server.faults().clear(QStringLiteral("/api/upload/image"));

    struct Failure
    {
        QString path;
        QString toast;
    };
    // The failures follow the order of the chain. With the update failing, the refresh isn't
    // reached; with the refresh failing, upload and update have already succeeded. Each has its
    // own toast.
    const Failure failures[] = {{QStringLiteral("/api/user/update"), QStringLiteral("上传失败")},
                                {QStringLiteral("/api/user/me"), JurvanUserInfoViewController::AvatarFailedText}};
    int side = 320;
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.path.toStdString());
        server.faults().inject(f.path, sample::Fault::of(sample::Fault::Kind::ServerError));
        changeAvatar(side);
        EXPECT_TRUE(waitForToast(f.toast));
        EXPECT_EQ(avatarRow->imageView()->image().size(), QSizeF(side, side)) << "the new picture stays";
        server.faults().clear(f.path);
        side += 10;
    }
    // Three rounds ran: the delayed one and the two failures. Each uploaded once and sent one
    // update, and the update answered with an error counts as well.
    EXPECT_EQ(countTo(QStringLiteral("/api/upload/image")), 3);
    EXPECT_EQ(countTo(QStringLiteral("/api/user/update")), 3);
    pf::PhotoLibrary::setFolder(QString());
    // The device was installed through a static call, so it is taken out here and doesn't stay in
    // place for later tests.
    pf::CameraDevice::install(nullptr);
}

// A stored-user notification without a user record changes nothing.
TEST_F(UserInfoTest, AStoredUserNotificationWithoutAUserChangesNothing)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    user->userName = QStringLiteral("溪畔阿明");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    auto *editor = new JurvanUserInfoViewController(user, nullptr);
    push(editor);
    // Three payloads without a user: no value at all, a string that equals the current user's id
    // but is not a record, and a record pointer that is null. The last has a pointer type, so
    // checking the type alone would not be enough.
    for (const QVariant &object : {QVariant(), QVariant(QStringLiteral("2001")), QVariant::fromValue(pf::CodingPtr())})
        pf::NotificationCenter::defaultCenter().post(JurvanSDLibraryAccount::NewUserDidStoreNotification, object);
    uitest::settle();
    // Shared pointers compare by address, so this also fails if the editor swapped its user for
    // another object with equal data.
    EXPECT_EQ(editor->user(), user);
    EXPECT_TRUE(shownRows(editor).contains(QStringLiteral("昵称=溪畔阿明")));
}

// The social accounts: QQ and WeChat have no row; the vendor the user signed in with asks to sign
// out instead of unbinding. (An unbound vendor's row opens its sign-in page, a web page: its test
// is among the web screens'.)
TEST_F(UserInfoTest, VendorRowsShowTheirStateAndTheSignInVendorAsksToSignOut)
{
    auto *editor = openWithVendors();
    pf::TableView *table = editor->tableView();
    QStringList vendors;
    for (int row = 0; row < table->numberOfRowsInSection(2); ++row) {
        // Each row is scrolled to before its cell is read, so the check doesn't depend on how many
        // rows fit on the screen.
        table->scrollToRowAtIndexPath(pf::IndexPath(2, row), pf::TableView::ScrollPosition::None, false);
        if (auto *cell = qobject_cast<UserVendorTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(2, row))))
            vendors.append(cell->textLabel()->text() + '=' + cell->detailTextLabel()->text());
    }
    // Comparing the whole list fixes the order and also proves that no other vendor has a row.
    // "人人=" ends after the sign because its status text is empty.
    EXPECT_EQ(vendors, (QStringList{QStringLiteral("豆瓣=点击绑定"), QStringLiteral("人人=")})) << "the sign-in vendor shows no status";

    tapRow(editor, QStringLiteral("人人"));
    pf::AlertView *shown = question();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message(), QStringLiteral("是否确认退出"));
    // Button 0 declines, as in the sign-out test, so the user stays signed in and the logout
    // button has to be usable again.
    tap(shown->button(0));
    EXPECT_TRUE(editor->logoutButton()->isEnabled());
    EXPECT_EQ(countTo(QStringLiteral("/api/unbind")), 0) << "nothing unbound";
}

} // namespace
