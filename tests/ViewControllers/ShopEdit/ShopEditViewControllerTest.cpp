/*
 * Drives the shop editor against the sample portal, from loading its defaults to the draft it
 * hands to the preview. openEditor signs in, pushes the editor and waits for the defaults; a test
 * then changes fields, calls the editor's actions and reads either an alert, the draft, or the
 * screen that opened. Pickers, the map and the picture browser answer through callbacks or
 * notifications, which the tests often send themselves. The last column used is kept outside the
 * editor, so tests that depend on it set it before opening and clear it when done.
 */
#include "ViewControllers/ShopEdit/ShopEditTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormContact.h"
#include "Platform/Device/CameraDevice.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewController.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSHoursView.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditColumnChoice.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditPicture.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditRules.h"
#include "ViewControllers/Seller/ShopEdit/ShopPreviewPublisher.h"
#include "ViewControllers/Seller/ShopEdit/ShopPreviewViewController.h"
#include "ViewControllers/Shared/FormPictures/CouponFormPictures.h"
#include "ViewControllers/Shared/ImagePicker/PostSelectedImageBrowserViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"

namespace {

class ShopEditViewControllerTest : public shopedittest::ShopEditScreenTest
{
protected:
    // Differs from a new form wherever it matters: messages are off instead of on, and the hours
    // run from 00:00 to 24:00 instead of 09:00 to 21:00. A field that wrongly fell back to its
    // default would therefore show up in the checks.
    static std::shared_ptr<JurvanShop> editedShop()
    {
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = QStringLiteral("6003");
        shop->title = QStringLiteral("云溪鲜果行");
        shop->memo = QStringLiteral("当季水果，当天送达");
        shop->owner = std::make_shared<JurvanFormContact>();
        shop->owner->name = QStringLiteral("阿明");
        shop->owner->tel = QStringLiteral("13905760001");
        shop->owner->address = QStringLiteral("城南桂花巷 12 号");
        shop->clipId = QStringLiteral("120");
        shop->clipName = QStringLiteral("商家");
        shop->tagId = QStringLiteral("31");
        shop->type = 2;
        shop->status = 1;
        shop->createTime = QDateTime::fromSecsSinceEpoch(1717200000);
        shop->openTime = QStringLiteral("00:00");
        shop->closeTime = QStringLiteral("24:00");
        shop->msg = false;
        shop->lat = QStringLiteral("28.654321");
        shop->lng = QStringLiteral("121.412345");
        shop->imageId = QStringLiteral("shop.640.640.0.9");
        for (const auto &picture : serverPictures(3))
            shop->pics.append(std::static_pointer_cast<JurvanImage>(picture));
        return shop;
    }
};

} // namespace

// Walks one form through failing checks to the preview. Each fillValid puts all the checked fields
// right again, so the next attempt fails only through what is spoiled after it.
TEST_F(ShopEditViewControllerTest, ANewShopStartsFromTheDefaultsAndGoesToThePreviewOnlyWhenEveryCheckPasses)
{
    ShopEditViewController *editor = openEditor(3);
    ASSERT_TRUE(formShown(editor));
    EXPECT_EQ(editor->defaultFields().size(), 4);
    EXPECT_EQ(editor->contactNameTextView()->text(), QStringLiteral("溪畔阿明")) << "the defaults' contact";
    EXPECT_EQ(editor->contactAddressTextView()->text(), QStringLiteral("城南桂花巷"));
    EXPECT_TRUE(editor->msgSwitcher()->isOn());
    EXPECT_EQ(editor->shopTimeView()->starts(), QStringLiteral("09:00"));
    EXPECT_EQ(editor->shopTimeView()->ends(), QStringLiteral("21:00"));
    EXPECT_EQ(editor->columnTagTextView()->placeHolderLable()->text(), QStringLiteral("无二级栏目"));
    // Tags belong to a column, so asking for a tag first brings up a hint in place of a picker.
    editor->columns()->selectColumnTag();
    EXPECT_EQ(toastText(), ShopEditColumnChoice::ChooseColumnText) << "no column chosen yet";

    editor->nextButtonTapped();
    EXPECT_EQ(takeAlert(), ShopEditRules::NoPictureAlert) << "the picture comes before every other check";
    fillValid(editor);
    // Name and title are both emptied, and only the contact name is reported: one alert at a time,
    // in the order of the rules.
    editor->contactNameTextView()->setText(QString());
    editor->titleTextView()->setText(QString());
    editor->nextButtonTapped();
    EXPECT_EQ(takeAlert(), ShopEditRules::NoContactNameAlert);
    fillValid(editor);
    editor->contactTelTextView()->setText(QStringLiteral("0576--8888"));
    editor->nextButtonTapped();
    EXPECT_EQ(takeAlert(), ShopEditRules::BadPhoneAlert);
    // The editor is still on top, so a failed check opens nothing.
    EXPECT_EQ(top(), editor);
    EXPECT_EQ(editor->contactTelTextView()->text(), QStringLiteral("0576--8888")) << "the form keeps what was typed";

    fillValid(editor);
    editor->setShopDraftImages(serverPictures(2));
    editor->nextButtonTapped();
    uitest::settle();
    ASSERT_EQ(top(), lastOpened());
    EXPECT_EQ(lastOpened()->className, ShopEditViewController::PreviewClassName);
    EXPECT_EQ(lastOpened()->flowType, 3);
    const auto draft = lastOpened()->formDraft;
    // Both the draft and its record must exist before the reference below is taken.
    ASSERT_TRUE(draft && draft->virtualForm);
    const JurvanShop &record = *draft->virtualForm;
    // A new shop has no id until the portal gives it one, while its creation time is already set
    // by the form.
    EXPECT_TRUE(record.formId.isEmpty());
    EXPECT_EQ(record.title, QStringLiteral("云溪鲜果行"));
    EXPECT_EQ(record.type, 2);
    EXPECT_TRUE(record.createTime.isValid());
    EXPECT_EQ(record.fields.size(), 4);
    ASSERT_TRUE(record.owner && record.owner->user);
    EXPECT_EQ(record.owner->user->userId, QStringLiteral("2001"));
    EXPECT_EQ(record.owner->tel, QStringLiteral("0576-8888 1234"));
    EXPECT_TRUE(record.msg);
    EXPECT_TRUE(record.lat.isEmpty() && record.lng.isEmpty()) << "no position chosen";
    // The picture goes by exactly one of two ways: a freshly picked one as formDraftImage with an
    // empty imageId, a kept one as an imageId with no draft image. The editing test below checks
    // the other half.
    EXPECT_TRUE(record.imageId.isEmpty()) << "a picked picture travels as the draft's picture";
    ASSERT_TRUE(draft->formDraftImage);
    EXPECT_EQ(draft->pics, editor->gallery()->pictures());
}

TEST_F(ShopEditViewControllerTest, ARefusedDefaultsRequestLeavesTheFormHiddenWithTheFailureToast)
{
    // The portal refuses the defaults for this user. openEditor still returns, because it waits
    // for the loading toast to change and not for the form to appear.
    ShopEditViewController *editor = openEditor(3, nullptr, QStringLiteral("qixing"));
    EXPECT_EQ(toastText(), ShopEditViewController::LoadFailedToast);
    EXPECT_FALSE(formShown(editor));
    EXPECT_TRUE(editor->defaultFields().isEmpty());
}

TEST_F(ShopEditViewControllerTest, EditingKeepsTheShopsMessageSettingPictureAndHours)
{
    ShopEditViewController *editor = openEditor(ShopEditRules::kEditFlow, editedShop());
    // Set after the form has loaded, which is early enough: the tag is read when the draft is put
    // together, as the last check of this test shows.
    editor->setTagId(QStringLiteral("31")); // as the management menu passes the shop's tag
    ASSERT_TRUE(formShown(editor));
    EXPECT_EQ(editor->titleTextView()->text(), QStringLiteral("云溪鲜果行"));
    EXPECT_EQ(editor->contactTelTextView()->text(), QStringLiteral("13905760001"));
    EXPECT_FALSE(editor->msgSwitcher()->isOn()) << "the shop had messages off";
    EXPECT_EQ(editor->shopTimeView()->starts(), QStringLiteral("00:00"));
    EXPECT_EQ(editor->shopTimeView()->ends(), QStringLiteral("24:00"));
    EXPECT_EQ(editor->contactAddressLocationTextView()->placeHolderLable()->text(),
              QStringLiteral("已添加（N: 28.654, E: 121.412）"));
    // The tag on the picture's view tells where it came from: kServerTag for one already on the
    // portal, kPickedTag for one picked here.
    EXPECT_TRUE(editor->imageTextView()->viewWithTag(ShopEditPicture::kServerTag));
    EXPECT_EQ(editor->gallery()->pictures().size(), 3);
    // Without a tag row the record cannot take a picked tag, so it falls back to the one given by
    // the opener.
    EXPECT_FALSE(editor->columnTagTextView()) << "an update sends no column: nothing to pick";
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("商家"));

    editor->nextButtonTapped();
    uitest::settle();
    ASSERT_EQ(top(), lastOpened());
    EXPECT_EQ(lastOpened()->flowType, ShopEditRules::kEditFlow);
    const auto draft = lastOpened()->formDraft;
    ASSERT_TRUE(draft);
    const JurvanShop &record = *draft->virtualForm;
    EXPECT_EQ(record.formId, QStringLiteral("6003"));
    EXPECT_FALSE(record.msg);
    // Status and creation time pass through from the shop untouched; only the update time is new.
    EXPECT_EQ(record.status, 1);
    EXPECT_EQ(record.createTime, QDateTime::fromSecsSinceEpoch(1717200000));
    EXPECT_TRUE(record.updateTime.isValid());
    EXPECT_EQ(record.imageId, QStringLiteral("shop.640.640.0.9")) << "the kept picture goes by its id";
    EXPECT_FALSE(draft->formDraftImage);
    EXPECT_EQ(record.lat, QStringLiteral("28.654321"));
    EXPECT_EQ(record.lng, QStringLiteral("121.412345"));
    EXPECT_EQ(record.tagId, QStringLiteral("31")) << "the shop's own tag, from the opener";
}

TEST_F(ShopEditViewControllerTest, TheTagPickedOnTheFormIsTheOneTheRecordTakes)
{
    auto column = std::make_shared<JurvanClip>();
    column->clipId = QStringLiteral("120");
    column->name = QStringLiteral("商家");
    column->tags = QList<std::shared_ptr<JurvanClipTag>> {std::make_shared<JurvanClipTag>()};
    column->tags->first()->tagId = QStringLiteral("31");
    column->tags->first()->name = QStringLiteral("水果");
    // Has to happen before the editor opens, because a new form takes its column from here.
    JurvanSDLibraryAccount::saveLastFormClip(column);
    ShopEditViewController *editor = openEditor(3);
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("商家")) << "the last shop column";
    // The row starts on the placeholder entry, which stands for the column without a tag. That is
    // why the draft below has an empty tagId even though the row shows a text.
    EXPECT_EQ(editor->columnTagTextView()->text(), ShopEditRules::PlaceholderTagName);
    fillValid(editor);
    EXPECT_TRUE(editor->formDraft()->virtualForm->tagId.isEmpty()) << "the column itself is no tag";

    auto *picker = new JurvanColumnTagPickerViewController(*column->tags);
    editor->presentViewController(picker, false);
    // Calls the delegate method the way the picker does when a tag is tapped. The picker is
    // presented first, so that the editor answers one that is really on screen.
    editor->columns()->columnTagPickerViewControllerDidSelectedTag(picker, column->tags->first());
    uitest::settle();
    EXPECT_EQ(editor->columnTagTextView()->text(), QStringLiteral("水果"));
    EXPECT_EQ(editor->formDraft()->virtualForm->tagId, QStringLiteral("31"));
    EXPECT_EQ(editor->formDraft()->virtualForm->clipId, QStringLiteral("120"));
    // The saved column outlives this test, and a later new form would otherwise open with it
    // already chosen.
    JurvanSDLibraryAccount::saveLastFormClip(nullptr);
}

TEST_F(ShopEditViewControllerTest, ThePickerOffersTheShopColumnsOfTheSignInAndTheDraftGoesToThePickedOne)
{
    // Starts with no remembered column, so the form has to open with its column row empty.
    JurvanSDLibraryAccount::saveLastFormClip(nullptr);
    // The sample app's tab style, and the columns of the sign-in's reply stored as the login form does.
    auto &settings = WelmAppInfoManager::defaultManager();
    // The tab style is a setting of the whole app. It is kept at 3 until the reply's columns have
    // been stored, then put back before the editor opens.
    const qint32 naviStyle = settings.naviStyle();
    settings.setNaviStyle(3);
    bool signedIn = false;
    JurvanSDLibrary::loginWithUserName(QStringLiteral("aming"), QStringLiteral("yunxi123"),
                                       [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                           // Stores the columns from the reply, which is where the
                                           // picker gets its choices from. The flag is raised only
                                           // afterwards, so the wait below cannot end before the
                                           // columns are there.
                                           JurvanSDLibrary::clipsWithColumnsData(reply[QStringLiteral("columns")]);
                                           signedIn = true;
                                       });
    ASSERT_TRUE(waitUntil([&] { return signedIn; }));
    settings.setNaviStyle(naviStyle);
    ShopEditViewController *editor = openEditor(3);
    EXPECT_TRUE(editor->columnTextView()->text().isEmpty()) << "no column yet";
    editor->columns()->selectColumn();
    uitest::settle();
    // The cast gives null for any other kind of screen, so the assertion checks both that
    // something was presented and that it is the column picker.
    auto *picker = qobject_cast<ColumnPickerViewController *>(stack->presentedViewController());
    ASSERT_TRUE(picker);
    QStringList offered;
    for (const auto &column : picker->columns())
        offered << column->name;
    ASSERT_EQ(offered, QStringList{QStringLiteral("商业街")}) << "the one column that takes new shops";

    // Picking a column fills two rows: its own name, and the tag row, which moves from its empty
    // text to the placeholder entry.
    editor->columns()->columnPickerViewControllerDidSelectedClip(picker, picker->columns().first());
    uitest::settle();
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("商业街"));
    EXPECT_EQ(editor->columnTagTextView()->text(), ShopEditRules::PlaceholderTagName);
    fillValid(editor);
    editor->nextButtonTapped();
    uitest::settle();
    ASSERT_EQ(top(), lastOpened());
    // The record carries both id and name of the column, since the preview gets this draft and not
    // the editor's choice.
    const auto record = lastOpened()->formDraft->virtualForm;
    EXPECT_EQ(record->clipId, QStringLiteral("120"));
    EXPECT_EQ(record->clipName, QStringLiteral("商业街"));
    JurvanSDLibraryAccount::saveLastFormClip(nullptr);
}

TEST_F(ShopEditViewControllerTest, TheMapPickerStartsAtTheChosenPositionAndItsAnswerFillsTheRow)
{
    ShopEditViewController *editor = openEditor(3);
    editor->selectUserLocation();
    uitest::settle();
    ASSERT_EQ(top(), lastOpened());
    EXPECT_EQ(lastOpened()->className, ShopEditViewController::MapPickerClassName);
    // An invalid QVariant is how the editor says that there is no position; a location of 0, 0
    // would be a real place on the map.
    EXPECT_FALSE(lastOpened()->centerLocation.isValid()) << "no position yet: the picker finds one";

    pf::Location picked;
    picked.latitude = 28.6;
    picked.longitude = 121.4;
    // The map screen is closed before the answer is sent, so the editor must take the position
    // from the notification and not from the screen.
    stack->popViewController(false);
    pf::NotificationCenter::defaultCenter().post(JVMapSelectionViewControllerDidSelectCenterLocationNotification,
                                                 QVariant::fromValue(picked));
    EXPECT_EQ(editor->selectedLocation(), (GeoCoordinate {28.6, 121.4}));
    EXPECT_EQ(editor->contactAddressLocationTextView()->placeHolderLable()->text(),
              QStringLiteral("已添加（N: 28.600, E: 121.400）"));
    fillValid(editor);
    // The same position is kept in two precisions: six decimals for the record, three in the row
    // above.
    EXPECT_EQ(editor->formDraft()->virtualForm->lat, QStringLiteral("28.600000"));

    // Posts a second answer without opening the map again. The editor must have stopped listening
    // after the first one, or a position chosen for some other screen would replace the shop's
    // own.
    picked.latitude = 1;
    pf::NotificationCenter::defaultCenter().post(JVMapSelectionViewControllerDidSelectCenterLocationNotification,
                                                 QVariant::fromValue(picked));
    EXPECT_EQ(editor->selectedLocation()->latitude, 28.6) << "one answer per opening";

    editor->selectUserLocation();
    uitest::settle();
    // Opened again, the map gets the position chosen earlier, still 121.4 and not rounded through
    // the text of the row.
    ASSERT_TRUE(lastOpened()->centerLocation.canConvert<pf::Location>());
    EXPECT_EQ(lastOpened()->centerLocation.value<pf::Location>().longitude, 121.4);
}

TEST_F(ShopEditViewControllerTest, TheGalleryGrowsByRowsAndStopsOfferingMoreAtEight)
{
    ShopEditViewController *editor = openEditor(3);
    struct Case
    {
        // The item count is the pictures plus one add item, up to eight: none gives 1, seven give
        // 8, and eight still give 8 because the add item drops out. The grid is 60 high with one
        // row and 135 with two.
        int pictures;
        int items;
        qreal gridHeight;
    };
    for (const Case c : {Case {0, 1, 60}, Case {7, 8, 135}, Case {8, 8, 135}}) {
        editor->setShopDraftImages(serverPictures(c.pictures));
        uitest::settle();
        EXPECT_EQ(editor->gallery()->itemCount(), c.items) << c.pictures;
        EXPECT_EQ(editor->detailImageGridView()->frame().height(), c.gridHeight) << c.pictures;
        // The box leaves 30 points around the grid, so it is 90 high with one row and 165 with
        // two. Going from no pictures to seven must therefore push everything below down by 75.
        EXPECT_EQ(editor->detailImageTextView()->frame().height(), c.gridHeight + 30) << c.pictures;
        EXPECT_EQ(editor->detailImageTextView()->frame().bottom() + 38, editor->contactAddressTextView()->frame().top())
            << "the sections below follow without a gap";
    }
}

// The deletion is announced by notification while the browser is still on top. The editor must
// drop its picture at that moment, not when the browser is popped.
TEST_F(ShopEditViewControllerTest, DeletingTheShopPictureInTheBrowserBringsBackTheAddButton)
{
    ShopEditViewController *editor = openEditor(ShopEditRules::kEditFlow, editedShop());
    editor->picture()->tapAddedImage();
    uitest::settle();
    auto *browser = qobject_cast<PostSelectedImageBrowserViewController *>(top());
    ASSERT_TRUE(browser);
    // The browser itself travels as the notification's object, wrapped as a plain QObject pointer,
    // which tells whose picture was deleted.
    pf::NotificationCenter::defaultCenter().post(SelectedImageDeletedNotification, QVariant::fromValue<QObject *>(browser));
    EXPECT_TRUE(editor->picture()->showsAddButton());
    stack->popViewController(false);
    editor->nextButtonTapped();
    // The id of the shop's old picture does not count any more: after the deletion the form is
    // refused just like a new one without a picture.
    EXPECT_EQ(takeAlert(), ShopEditRules::NoPictureAlert);
}

namespace {

// A device without a camera. Its capture never calls the completion, so an editor that skipped
// isAvailable would wait for a photo and show no toast.
class NoCamera : public pf::CameraDevice
{
public:
    bool isAvailable() const override { return false; }
    void capture(pf::ContextGuard, Completion) override {}
};

} // namespace

TEST_F(ShopEditViewControllerTest, APickedPictureIsCroppedSquareAndNoCameraSaysSo)
{
    ShopEditViewController *editor = openEditor(3);
    editor->picture()->presentPicker(false);
    uitest::settle();
    auto *picker = qobject_cast<pf::ImagePickerController *>(stack->presentedViewController());
    ASSERT_TRUE(picker);
    // Deliberately wider than it is high: equal sides further down can then only come from the
    // crop step.
    QImage photo(200, 120, QImage::Format_RGB32);
    photo.fill(QColor(0x27, 0xAE, 0x60));
    picker->finishPicking(photo);
    uitest::settle();
    // The crop screen is looked up on the picker's stack, not the editor's, because the picker
    // stays presented until the crop is confirmed.
    auto *crop = qobject_cast<UserAvatarSettingViewController *>(picker->topViewController());
    ASSERT_TRUE(crop) << "the square crop step comes on the picker's own stack";
    crop->imageConfirmmed();
    // Confirming closes the crop step and the picker together; only then is the picked image read.
    ASSERT_TRUE(waitUntil([&] { return !stack->presentedViewController(); }));
    const QImage picked = editor->picture()->pickedImage();
    ASSERT_FALSE(picked.isNull());
    EXPECT_EQ(picked.width(), picked.height());
    EXPECT_TRUE(editor->imageTextView()->viewWithTag(ShopEditPicture::kPickedTag));
    EXPECT_FALSE(editor->picture()->showsAddButton());

    // The device is installed through a static function and would stay in place for later tests,
    // so the last line of this test takes it out again.
    pf::CameraDevice::install(std::make_shared<NoCamera>());
    editor->picture()->presentPicker(true);
    EXPECT_TRUE(waitUntil([&] { return toastText() == ShopEditPicture::NoDeviceToast; }));
    // The lack of a camera is found out before anything is presented, so the user stays on the
    // form with just the toast.
    EXPECT_FALSE(stack->presentedViewController());
    pf::CameraDevice::install(nullptr);
}

// An opener that already knows the column leaves nothing to choose: both rows give way to a single
// line naming column and tag, and the record takes the two ids from the opener.
TEST_F(ShopEditViewControllerTest, UnderTheOpenersColumnThePublishLineNamesItAndTheOpenersTagHolds)
{
    auto column = std::make_shared<JurvanClip>();
    column->clipId = QStringLiteral("120");
    column->name = QStringLiteral("商家");
    column->tags = QList<std::shared_ptr<JurvanClipTag>> {std::make_shared<JurvanClipTag>()};
    column->tags->first()->tagId = QStringLiteral("31");
    column->tags->first()->name = QStringLiteral("水果");
    ShopEditViewController *editor =
        openEditor(32, nullptr, QStringLiteral("aming"), QStringLiteral("创建店铺"), [&](ShopEditViewController *e) {
            e->setPostClipRecord(column);
            e->setTagId(QStringLiteral("31"));
        });
    ASSERT_TRUE(editor->publishColumnLabel());
    EXPECT_EQ(editor->publishColumnLabel()->text(), QStringLiteral("商家/水果"));
    EXPECT_FALSE(editor->columnTextView());
    EXPECT_FALSE(editor->columnTagTextView());
    // Opening under a column also replaces the remembered one, which is why this test has to clear
    // it at the end.
    EXPECT_EQ(JurvanSDLibraryAccount::lastFormClip()->clipId, QStringLiteral("120")) << "kept as the last shop column";
    fillValid(editor);
    const auto record = editor->formDraft()->virtualForm;
    EXPECT_EQ(record->clipId, QStringLiteral("120"));
    EXPECT_EQ(record->tagId, QStringLiteral("31"));
    JurvanSDLibraryAccount::saveLastFormClip(nullptr);
}

TEST_F(ShopEditViewControllerTest, OpeningAnHoursPickerPushesThePreviewButtonDownAndATapClosesIt)
{
    ShopEditViewController *editor = openEditor(3);
    JurvanPSHoursView *hours = editor->shopTimeView();
    // All three values are taken while the picker is closed. The checks below compare differences,
    // so they hold whatever the picker's height is.
    const qreal closedHeight = hours->frame().height();
    const qreal buttonTop = editor->nextButton()->frame().top();
    const qreal offset = editor->scrollView()->contentOffset().y();
    hours->startsButtonEmbeddedView()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_TRUE(hours->isPicking());
    const qreal grown = hours->frame().height() - closedHeight;
    EXPECT_GT(grown, 0);
    // If the picker adds 200 points, the button moves down by 200 and the form scrolls by 200, so
    // the button keeps its place on screen and the picker opens above it.
    EXPECT_EQ(editor->nextButton()->frame().top(), buttonTop + grown);
    EXPECT_EQ(editor->scrollView()->contentOffset().y(), offset + grown) << "the form scrolls by the same amount";
    // The form's own tap is switched on only while there is something for it to close.
    EXPECT_TRUE(editor->tap()->isEnabled());

    editor->viewTapped();
    uitest::settle();
    EXPECT_FALSE(hours->isPicking());
    // The button returns to its exact starting place, so opening and closing the picker repeatedly
    // leaves no drift in the layout.
    EXPECT_EQ(editor->nextButton()->frame().top(), buttonTop);
    EXPECT_FALSE(editor->tap()->isEnabled());
}

TEST_F(ShopEditViewControllerTest, AnEditedShopGoesThroughTheRealPreviewWithItsOwnMessageSetting)
{
    // Registers the real preview under the name the fixture had given to its recording screen. It
    // must be done before the next button is tapped, since the editor looks the screen up by that
    // name.
    registrations.registerClass(ShopEditViewController::PreviewClassName,
                                [](const ScreenRequest &) { return std::make_unique<ShopPreviewViewController>(); });
    ShopEditViewController *editor = openEditor(ShopEditRules::kEditFlow, editedShop());
    QList<pf::CodingPtr> announced;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, JurvanFormViewControllerDidUpdateFormNotification,
                                                        [&](const pf::Notification &n) {
                                                            announced.append(n.object().value<pf::CodingPtr>());
                                                        });
    // Only the title changes, so every other value in the request below has to come from the
    // loaded shop.
    editor->titleTextView()->setText(QStringLiteral("云溪鲜果行·城南店"));
    editor->nextButtonTapped();
    uitest::settle();
    auto *preview = qobject_cast<ShopPreviewViewController *>(top());
    ASSERT_TRUE(preview);
    preview->confirmButtonTapped();
    // The update is sent in the background. Once it has been announced the portal has answered,
    // and its list of requests can be read.
    ASSERT_TRUE(waitUntil([&] { return !announced.isEmpty(); }));

    const auto sent = server.requests().to(QStringLiteral("/api/order/updateSimple"));
    ASSERT_EQ(sent.size(), 1);
    const sample::RecordedRequest &request = sent.first();
    EXPECT_EQ(request.param(QStringLiteral("itemId")), QStringLiteral("6003"));
    EXPECT_EQ(request.param(QStringLiteral("title")), QStringLiteral("云溪鲜果行·城南店"));
    // The switch travels as a digit; the shop had messages off, so a 1 here would turn them on
    // behind the owner's back.
    EXPECT_EQ(request.param(QStringLiteral("msg")), QStringLiteral("0")) << "messages stay off";
    EXPECT_EQ(request.param(QStringLiteral("imageId")), QStringLiteral("shop.640.640.0.9"));
    // The ids are joined by semicolons in the order of the gallery, so a lost or reordered picture
    // would show here.
    EXPECT_EQ(request.param(QStringLiteral("pics")), QStringLiteral("shop.640.640.0.1;shop.640.640.0.2;shop.640.640.0.3"));
    EXPECT_EQ(request.param(QStringLiteral("lat")), QStringLiteral("28.654321"));
    EXPECT_EQ(request.param(QStringLiteral("lng")), QStringLiteral("121.412345"));
    EXPECT_EQ(request.param(QStringLiteral("openTime")), QStringLiteral("00:00"));
    EXPECT_EQ(request.param(QStringLiteral("closeTime")), QStringLiteral("24:00"));
    // The names of the four default fields go along with the update, so the editor has to load the
    // defaults for an edited shop as well.
    EXPECT_EQ(request.param(QStringLiteral("fieldNames")), QStringLiteral("name;tel;addr;memo"));
    // An update leaves the column out altogether, which matches the fixed column row of an edited
    // shop.
    EXPECT_FALSE(request.hasParam(QStringLiteral("clipId")));
    EXPECT_TRUE(server.requests().to(QStringLiteral("/")).isEmpty()) << "pictures on the server are not uploaded again";
    EXPECT_EQ(top(), preview) << "the opener moves the stack, not the preview";
}

TEST_F(ShopEditViewControllerTest, TheFormMakesRoomForTheKeyboardAndATapGivesItBack)
{
    ShopEditViewController *editor = openEditor(3);
    EXPECT_FALSE(editor->tap()->isEnabled());
    ASSERT_TRUE(editor->contactTelTextView()->becomeFirstResponder());
    // The inset follows the keyboard and not the focus call itself, so it has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return editor->scrollView()->contentInset().bottom() > 0; }));
    // The inset is exactly the keyboard's height: less would leave the last rows out of reach
    // beneath it.
    EXPECT_EQ(editor->scrollView()->contentInset().bottom(), pf::SimulatedKeyboard::kHeight);
    EXPECT_TRUE(editor->tap()->isEnabled());

    // The same tap that closes an hours picker also ends typing. The field gives up the focus, the
    // inset goes back to zero, and the tap switches itself off again.
    editor->viewTapped();
    ASSERT_TRUE(waitUntil([&] { return editor->scrollView()->contentInset().bottom() == 0; }));
    EXPECT_FALSE(editor->contactTelTextView()->isFirstResponder());
    EXPECT_FALSE(editor->tap()->isEnabled());
}
