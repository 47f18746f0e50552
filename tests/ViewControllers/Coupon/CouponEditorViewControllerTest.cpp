/*
 * Drives the merchant's coupon forms against the sample server, from a new coupon through preview
 * and edit to deletion. Tests act through the screens' own handlers, then read the recorded
 * requests, alerts, toasts and the top of the navigation stack. A save or delete that succeeds
 * brings the list back with its records updated, while a refused one leaves the editor open.
 * Replies arrive later than the calls that cause them, so results are waited for before they are
 * checked.
 */
#include "ViewControllers/Coupon/MerchantCouponTestSupport.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Device/CameraDevice.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/DatePicker.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Sheets/JurvanPSETimeView.h"
#include "ViewControllers/Coupon/CouponCheckViewController.h"
#include "ViewControllers/Coupon/CouponCreateViewController.h"
#include "ViewControllers/Coupon/CouponEditPreviewViewController.h"
#include "ViewControllers/Coupon/CouponEditViewController.h"
#include "ViewControllers/Coupon/CouponFlashsaleSection.h"
#include "ViewControllers/Coupon/CouponManagementListViewController.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleView.h"
#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"
#include "ViewControllers/Shared/ImagePicker/PostSelectedImageBrowserViewController.h"
#include "sample/ReplyHold.h"

#include <QTemporaryDir>

namespace {

using sample::Fault;

// Reports that there is no camera, so asking for one has to end in a toast. The completion is left
// uncalled, as no capture is expected to start.
class NoCamera : public pf::CameraDevice
{
public:
    bool isAvailable() const override { return false; }
    void capture(pf::ContextGuard, Completion) override {}
};
using List = CouponManagementListViewController;

// Gathers the steps that many tests repeat: opening the create screen from a list, and giving a
// form the name and pictures without which a save stops at an alert.
class CouponEditorViewControllerTest : public coupontest::MerchantCouponScreenTest
{
protected:
    // The merchant's list of 6003 with its two coupons, and the create screen over it.
    CouponCreateViewController *createOver6003(List **list = nullptr)
    {
        List *shown = push(new List(shop(QStringLiteral("6003"))));
        // Both coupons must be shown before the editor opens, so that a third section later can
        // only be the new one.
        EXPECT_TRUE(sectionsShown(shown->tableView(), 2));
        shown->handleAddCouponTap();
        uitest::settle();
        if (list)
            *list = shown;
        // The cast gives null if another screen came up, which a caller can assert on.
        return qobject_cast<CouponCreateViewController *>(top());
    }
    // Sets only the name and pictures. The validity days and the count keep the form's own
    // defaults, which the first test finds to be today and 100.
    static void fill(JurvanCouponCreativeBaseViewController *form, const QString &name, int pictures)
    {
        form->nameTextView()->setText(name);
        // The text is set in code, so the form is told of the change by hand, through the call
        // that typing would lead to.
        form->jurvanTextViewDidChange(form->nameTextView());
        // These pictures carry server ids, which a save sends joined with semicolons.
        form->setSelectedDraftImages(serverPictures(pictures));
    }
    // Uses the program's clock and the coupon's own date format, so the result can be compared
    // directly with the from and to parameters.
    static QString today() { return JVSDUtilities::stringFromDate(pf::Clock::now(), JurvanCoupon::dateFormat()); }
};

} // namespace

TEST_F(CouponEditorViewControllerTest, ACouponIsCreatedOnceAndTheListShowsItFirst)
{
    List *list = nullptr;
    CouponCreateViewController *create = createOver6003(&list);
    ASSERT_TRUE(create);

    // Name and pictures are both missing here, yet only the pictures alert appears. Once a picture
    // is added, the same tap gets as far as the name.
    create->saveButtonTapped();
    EXPECT_EQ(takeAlert(), CouponFormRules::NoImageAlert) << "pictures are checked first on save";
    create->setSelectedDraftImages(serverPictures(1));
    create->saveButtonTapped();
    EXPECT_EQ(takeAlert(), CouponFormRules::InvalidNameAlert);
    EXPECT_TRUE(requestsTo(QStringLiteral("coupon/add")).isEmpty());

    fill(create, QStringLiteral("夏日鲜果满百减二十"), 2);
    // Holds the reply back so that the first save is still under way when the second tap and the
    // direct performCreate() arrive. Without it, the editor might already have closed, and the
    // guard against double sending would go untested.
    sample::ReplyHold held(server, QStringLiteral("/api/coupon/add"));
    create->saveButtonTapped();
    create->saveButtonTapped();
    create->performCreate();
    EXPECT_TRUE(toastShows(JurvanCouponCreativeBaseViewController::UploadingToast));
    held.release();
    // The list comes back only after the reply has been handled, so the count below covers the
    // whole save.
    ASSERT_TRUE(waitUntil([&] { return top() == list; }));
    ASSERT_EQ(requestsTo(QStringLiteral("coupon/add")).size(), 1) << "taps while it travels send nothing";
    const sample::RecordedRequest sent = requestsTo(QStringLiteral("coupon/add")).first();
    EXPECT_EQ(sent.param(QStringLiteral("itemId")), QStringLiteral("6003"));
    EXPECT_EQ(sent.param(QStringLiteral("images")), QStringLiteral("coupon.640.360.0.1;coupon.640.360.0.2"));
    // No day was chosen, so the validity starts and ends today.
    EXPECT_EQ(sent.param(QStringLiteral("from")), today());
    EXPECT_EQ(sent.param(QStringLiteral("to")), today());
    EXPECT_EQ(sent.param(QStringLiteral("total")), QStringLiteral("100"));
    EXPECT_FALSE(sent.hasParam(QStringLiteral("startTime"))) << "no flash sale";
    EXPECT_TRUE(sectionsShown(list->tableView(), 3));
    EXPECT_EQ(list->data().first()->title, QStringLiteral("夏日鲜果满百减二十"));
}

TEST_F(CouponEditorViewControllerTest, ARefusedCouponKeepsTheEditorAndItsEntries)
{
    // The server refuses a coupon for this shop, which makes it the way into the failure path.
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6001"))));
    fill(create, QStringLiteral("别人的店"), 1);
    create->saveButtonTapped();
    EXPECT_TRUE(toastShows(JurvanCouponCreativeBaseViewController::UploadFailedToast));
    EXPECT_EQ(top(), create);
    // The uploading flag is what holds back repeated saves, so a failure has to clear it or the
    // form could not be saved again.
    EXPECT_FALSE(create->isUploading()) << "the merchant can save again";
    EXPECT_EQ(create->nameTextView()->text(), QStringLiteral("别人的店"));
}

TEST_F(CouponEditorViewControllerTest, TheFlashSaleStartGoesWithTheCouponToTheMinute)
{
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6003"))));
    fill(create, QStringLiteral("整点秒杀"), 1);
    JurvanCouponFlashsaleView *row = create->flashsaleView();
    // Both positions are taken while the row is closed. Opening adds a second row of equal height,
    // so with a closed height of 44 the view would grow to 88 and everything below would move down
    // by 44.
    const qreal closed = row->frame().height();
    const qreal below = create->imageCountHeaderView()->frame().top();
    row->switcher()->setOn(true);
    // Setting the switch in code does not count as a tap here, so the event that the row listens
    // for is sent separately.
    row->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    uitest::settle();
    EXPECT_FALSE(row->timeView()->isHidden());
    EXPECT_EQ(row->frame().height(), 2 * closed) << "the start row opens under the switch";
    EXPECT_EQ(create->imageCountHeaderView()->frame().top(), below + closed) << "the stack below follows";

    CouponFlashsaleSection *section = create->flashsale();
    // The same handler opens and closes the picker: this first call shows it, and the one after
    // the date is chosen hides it.
    section->flashsaleViewTimeButtonTapped(row);
    uitest::settle();
    ASSERT_FALSE(section->isDatePickerHidden());
    EXPECT_EQ(section->datePicker()->minuteInterval(), 5);
    // A day before the maximum stays clear of the picker's upper limit.
    const QDateTime chosen = section->datePicker()->maximumDate().addDays(-1);
    section->datePicker()->setDate(chosen);
    section->datePicker()->sendActionsForControlEvents(pf::Control::ValueChanged);
    // Read back from the picker rather than taken from chosen, since the five-minute steps may
    // have moved the time. The row and the request must both carry this same stamp.
    const QString stamp = JVSDUtilities::stringFromDate(section->datePicker()->date(), JurvanPSETimeView::StampFormat);
    EXPECT_EQ(row->dateString(), stamp) << "the row follows the wheels";
    section->flashsaleViewTimeButtonTapped(row);
    uitest::settle();
    EXPECT_TRUE(section->isDatePickerHidden());

    create->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("coupon/add")).isEmpty(); }));
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/add")).first().param(QStringLiteral("startTime")), stamp);
}

TEST_F(CouponEditorViewControllerTest, SwitchingTheFlashSaleOffHidesThePickerAndSendsNoStart)
{
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6003"))));
    fill(create, QStringLiteral("不抢购"), 1);
    JurvanCouponFlashsaleView *row = create->flashsaleView();
    row->switcher()->setOn(true);
    row->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    // The picker is opened before the switch goes off, so that its disappearance can only come
    // from the switch.
    create->flashsale()->flashsaleViewTimeButtonTapped(row);
    uitest::settle();
    row->switcher()->setOn(false);
    row->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    uitest::settle();
    EXPECT_TRUE(create->flashsale()->isDatePickerHidden());
    EXPECT_TRUE(row->timeView()->isHidden());
    // An invalid start time is how the draft says that there is no flash sale; it is read here
    // without saving.
    EXPECT_FALSE(create->couponDraft().virtualCoupon->startTime.isValid());
}

TEST_F(CouponEditorViewControllerTest, AnEditSendsOnlyChangesAndLocksTheStart)
{
    List *list = push(new List(shop(QStringLiteral("6006"))));
    ASSERT_TRUE(sectionsShown(list->tableView(), 3));
    const auto coupon = couponRecord(QStringLiteral("6601"));
    ASSERT_TRUE(coupon);
    // Builds the stack as list, check page, editor. The two ways of leaving the editor end on
    // different screens of it: an unchanged coupon returns to the check page, a saved one to the
    // list.
    auto *page = new CouponCheckViewController(coupon);
    stack->pushViewController(page, false);
    page->handleEditTap(nullptr);
    uitest::settle();
    auto *edit = qobject_cast<CouponEditViewController *>(top());
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->datePickerSelectionView()->isSwitcherOn()) << "no days: 不限时间";
    // Only visible labels are collected, so the day rows have to be out of sight and not merely
    // empty.
    const QStringList shown = uitest::visibleTexts<RLBAttributedLabel>(edit->datePickerSelectionView());
    EXPECT_TRUE(shown.contains(QStringLiteral("不限时间")));
    EXPECT_FALSE(shown.contains(QStringLiteral("开始时间")) || shown.contains(QStringLiteral("结束时间")))
        << "the switch row alone: " << shown.join(QLatin1Char(' ')).toStdString();
    shoot(QStringLiteral("coupon-editor-edit-unlimited"));
    EXPECT_TRUE(edit->countPickerSelectionView()->isSwitcherOn()) << "unlimited count";
    EXPECT_TRUE(edit->flashsaleView()->switcher()->isOn());
    // This coupon already has a flash sale, so its row shows the switch on but takes no touches,
    // and the start cannot be altered.
    EXPECT_FALSE(edit->flashsaleView()->isUserInteractionEnabled());
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(edit->view(), {JurvanCouponFlashsaleView::LockedSwitcherTitle}));

    edit->previewButtonTapped();
    uitest::settle();
    ASSERT_TRUE(qobject_cast<CouponEditPreviewViewController *>(top()));
    // This button runs the save of the editor below. It is tried before any change is made, so the
    // empty request list shows that an untouched form sends nothing.
    qobject_cast<CouponEditPreviewViewController *>(top())->navigationRightButtonTapped();
    uitest::settle();
    EXPECT_TRUE(requestsTo(QStringLiteral("coupon/edit")).isEmpty());
    EXPECT_EQ(top(), page) << "nothing changed: preview and editor leave";

    page->handleEditTap(nullptr);
    uitest::settle();
    edit = qobject_cast<CouponEditViewController *>(top());
    ASSERT_TRUE(edit);
    // Emptying the pictures counts as a change, so this save goes on to the form checks instead of
    // just leaving as before.
    edit->setSelectedDraftImages({});
    edit->saveButtonTapped();
    EXPECT_EQ(takeAlert(), CouponFormRules::NoImageAlert);
    edit->setSelectedDraftImages(serverPictures(2));
    edit->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return top() == list; })) << "the list closes the editing";
    const sample::RecordedRequest sent = requestsTo(QStringLiteral("coupon/edit")).first();
    EXPECT_EQ(sent.param(QStringLiteral("couponId")), QStringLiteral("6601"));
    // An unlimited count travels as -1. The count and the start time are sent although neither was
    // touched, while from is left out because the coupon has no days.
    EXPECT_EQ(sent.param(QStringLiteral("total")), QStringLiteral("-1"));
    EXPECT_EQ(sent.param(QStringLiteral("images")), QStringLiteral("coupon.640.360.0.1;coupon.640.360.0.2"));
    EXPECT_FALSE(sent.hasParam(QStringLiteral("from")));
    EXPECT_EQ(sent.param(QStringLiteral("startTime")),
              JVSDUtilities::stringFromDate(coupon->startTime, JurvanPSETimeView::StampFormat))
        << "the locked start goes as it was";
    ASSERT_EQ(list->data().size(), 3);
    // The coupon keeps its place: it is still at index 1 of three, now with two pictures.
    EXPECT_EQ(list->data().at(1)->couponId, QStringLiteral("6601")) << "replaced where it stood";
    EXPECT_EQ(list->data().at(1)->images.size(), 2);
}

TEST_F(CouponEditorViewControllerTest, ARefusedDeleteKeepsTheCouponAndAnAcceptedOneLeavesTheList)
{
    List *list = push(new List(shop(QStringLiteral("6003"))));
    ASSERT_TRUE(sectionsShown(list->tableView(), 2));
    auto *edit = new CouponEditViewController(list->data().first());
    stack->pushViewController(edit, false);
    uitest::settle();

    // The fault is in place before the question is asked, so cancelling is judged by the absence
    // of a request and not by a failure.
    server.faults().inject(QStringLiteral("/api/coupon/remove"), Fault::of(Fault::Kind::ServerError));
    edit->deleteButtonTapped();
    pf::AlertView *question = shownAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->message(), CouponEditViewController::DeleteQuestion);
    tap(question->button(question->cancelButtonIndex()));
    EXPECT_TRUE(requestsTo(QStringLiteral("coupon/remove")).isEmpty()) << "取消 sends nothing";
    // Calls the deletion directly, past the question, so the request goes out and meets the server
    // error.
    edit->deleteCoupon();
    EXPECT_TRUE(toastShows(CouponEditViewController::DeleteFailedToast));
    EXPECT_EQ(top(), edit);

    // The same editor tries again, which shows that a failed delete does not block a later one.
    server.faults().clearAll();
    edit->deleteCoupon();
    ASSERT_TRUE(waitUntil([&] { return top() == list; }));
    EXPECT_TRUE(sectionsShown(list->tableView(), 1));
    EXPECT_EQ(list->data().size(), 1);
}

TEST_F(CouponEditorViewControllerTest, ThePreviewsSaveRunsTheEditorBelowIt)
{
    List *list = nullptr;
    CouponCreateViewController *create = createOver6003(&list);
    fill(create, QStringLiteral("预览后保存"), 1);
    create->previewButtonTapped();
    uitest::settle();
    auto *preview = qobject_cast<CouponEditPreviewViewController *>(top());
    ASSERT_TRUE(preview);
    // The preview has received the editor's draft, including its one picture.
    EXPECT_EQ(preview->draft().draftImages.size(), 1);
    // Saving from here goes through the editor underneath. One request in total shows that the
    // preview does not send a second of its own.
    preview->navigationRightButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return top() == list; })) << "the list closes preview and editor";
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/add")).size(), 1);
}

TEST_F(CouponEditorViewControllerTest, APhotoJoinsThePicturesAndTheAlbumAndNoCameraSaysSo)
{
    // A temporary folder serves as the album, so the photo is written there and removed with the
    // folder when the test ends.
    QTemporaryDir album;
    pf::PhotoLibrary::setFolder(album.path());
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6003"))));
    create->setSelectedDraftImages(serverPictures(1));
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(QColor(220, 160, 40));
    // No picker screen is open, so its result is delivered by hand with a null picker.
    create->pictures()->sources()->imagePickerControllerDidFinishPicking(nullptr, photo);
    uitest::settle();
    ASSERT_EQ(create->selectedDraftImages().size(), 2);
    // A taken photo is a JurvanDraftImage with an album address of its own. It joins the grid at
    // once, but the address may follow later, hence the wait.
    const auto taken = std::dynamic_pointer_cast<JurvanDraftImage>(create->selectedDraftImages().last());
    ASSERT_TRUE(taken);
    EXPECT_TRUE(waitUntil([&] { return taken->assetURL().isValid(); })) << "written to the album, its address kept";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(create->view(), {QStringLiteral("图片（2/8）")}));

    pf::CameraDevice::install(std::make_shared<NoCamera>());
    create->pictures()->sources()->presentCameraView();
    EXPECT_TRUE(toastShows(CouponFormPictures::NoCameraToast));
    EXPECT_EQ(top(), create);
    // The camera and the album folder are set for the whole process, so both are reset for the
    // tests that follow.
    pf::CameraDevice::install(nullptr);
    pf::PhotoLibrary::setFolder(QString());
}

TEST_F(CouponEditorViewControllerTest, APictureDeletedInTheBrowserLeavesTheGrid)
{
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6003"))));
    create->setSelectedDraftImages(serverPictures(4));
    // A row holds four items. Four pictures and the add item make five and need two rows, 135
    // high; after the deletion the four items left fit in one row of 60.
    EXPECT_EQ(create->imagePagingGridView()->frame().height(), 135) << "four pictures and the add item";
    create->pictures()->pagingGridViewDidSelectItemAtIndexPath(create->imagePagingGridView(), pf::IndexPath(0, 1));
    uitest::settle();
    auto *browser = qobject_cast<PostSelectedImageBrowserViewController *>(top());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentImageIndex(), 1);
    browser->deleteImageAtIndex();
    uitest::settle();
    ASSERT_EQ(create->selectedDraftImages().size(), 3);
    // Index 1 was deleted, so the third picture has moved up into its place, and the others keep
    // their order.
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanImage>(create->selectedDraftImages().at(1))->imageId,
              QStringLiteral("coupon.640.360.0.3"));
    EXPECT_EQ(create->imagePagingGridView()->frame().height(), 60) << "three pictures and the add item";
    EXPECT_EQ(create->imageTextView()->frame().height(), 90);
}

TEST_F(CouponEditorViewControllerTest, TheFormMakesRoomForTheKeyboardAndATapClosesIt)
{
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6003"))));
    // The recognizer that closes the keyboard is enabled only while a text view is being edited.
    EXPECT_FALSE(create->tap()->isEnabled());
    ASSERT_TRUE(create->descTextView()->becomeFirstResponder());
    // The inset follows the keyboard and not the focus call itself, so it has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return create->scrollView()->contentInset().bottom() > 0; }));
    EXPECT_EQ(create->scrollView()->contentInset().bottom(), pf::SimulatedKeyboard::kHeight);
    EXPECT_EQ(create->editingTextView(), create->descTextView());
    EXPECT_TRUE(create->tap()->isEnabled());

    // Asked of the form, not of the text view: the form must release whichever text view is being
    // edited, give the room back and switch its recognizer off.
    create->resignFirstResponder();
    ASSERT_TRUE(waitUntil([&] { return create->scrollView()->contentInset().bottom() == 0; }));
    EXPECT_EQ(create->editingTextView(), nullptr);
    EXPECT_FALSE(create->tap()->isEnabled());
}

// Screenshots

TEST_F(CouponEditorViewControllerTest, Screenshots)
{
    // One form goes through all the shots, so every step builds on the state left by the one
    // before, and reordering them would change the pictures.
    auto *create = push(new CouponCreateViewController(shop(QStringLiteral("6003"))));
    shoot(QStringLiteral("coupon-editor-empty"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("添加优惠券信息"), QStringLiteral("名称（0/50）"),
                                               QStringLiteral("优惠券描述"), QStringLiteral("优惠券有效期")}));

    // Eight is the most the form takes, as its 8/8 caption shows. The add item then disappears,
    // and eight pictures fill the same two rows that five items would.
    fill(create, QStringLiteral("鲜果满百减二十"), 8);
    pf::ScrollView *scroller = create->scrollView();
    // Scrolls the picture header to 10 below the top edge, so that the grid under it comes into
    // the shot.
    scroller->setContentOffset(QPointF(0, create->imageCountHeaderView()->frame().top() - 10));
    shoot(QStringLiteral("coupon-editor-eight-pictures"));
    EXPECT_EQ(create->imagePagingGridView()->frame().height(), 135) << "two rows, no add item";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("图片（8/8）")}));

    JurvanCouponFlashsaleView *row = create->flashsaleView();
    row->switcher()->setOn(true);
    row->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    create->flashsale()->flashsaleViewTimeButtonTapped(row);
    uitest::settle();
    shoot(QStringLiteral("coupon-editor-flash-sale"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {JurvanCouponFlashsaleView::TimeTitle}));
    // The open picker must end flush with the bottom of the form's view.
    EXPECT_EQ(create->flashsale()->datePicker()->frame().bottom(), create->view()->bounds().bottom());

    // Closes the picker again but leaves the flash sale on, which is why the preview shows the
    // prompt of the countdown.
    create->flashsale()->flashsaleViewTimeButtonTapped(row);
    create->previewButtonTapped();
    uitest::settle();
    ASSERT_TRUE(qobject_cast<CouponEditPreviewViewController *>(top()));
    shoot(QStringLiteral("coupon-editor-preview"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {CouponEditPreviewViewController::Title, QStringLiteral("鲜果满百减二十"),
                                               JurvanTimerView::StartPrompt}));
}
