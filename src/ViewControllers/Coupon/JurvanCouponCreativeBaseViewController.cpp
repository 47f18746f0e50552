/*
 * Runs the form in which a coupon is written: name, description, validity, flash-sale start,
 * pictures and count, each built by its own load method and stacked in the scroll view. Text views
 * and picker sheets report here, and the page remembers which one is active so that a tap or a
 * drag can close it. couponDraft gathers the fields into a draft, which goes to the preview or to
 * an upload task. The task is watched through notifications until it succeeds or fails. Sections
 * may be absent, so most methods test a view's pointer before using it.
 */
#include "ViewControllers/Coupon/JurvanCouponCreativeBaseViewController.h"

#include "Core/API/Uploads/JurvanCouponUploadTask.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Sheets/JurvanPSETimeView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"
#include "ViewControllers/Coupon/CouponEditPreviewViewController.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleView.h"
#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"

#include <algorithm>

namespace {

constexpr double kResizeSeconds = 0.3;
constexpr qreal kCountSheetMargin = 5;

// An invalid date becomes an empty string instead of being formatted.
QString dayText(const QDateTime &date)
{
    return date.isValid() ? JVSDUtilities::stringFromDate(date, JurvanCoupon::dateFormat()) : QString();
}

} // namespace

// The flash-sale section asks for the page's state through two callbacks instead of keeping a
// copy, so it sees the current m_isPickingDate and visibility at each call. The picture section
// can ask for a reload before the view exists; that request is ignored, since viewDidLoad lays out
// the grid itself.
JurvanCouponCreativeBaseViewController::JurvanCouponCreativeBaseViewController(QObject *parent)
    : JurvanScrollViewController(QString(), parent),
      m_flashsale(new CouponFlashsaleSection(
          this, [this] { return m_isPickingDate; }, [this] { return isOnScreen(); })),
      m_pictures(new CouponFormPictures(
          this, [this] { resignFirstResponder(); }, [this] {
              if (isViewLoaded())
                  reloadImages();
          }))
{
    setTitle(Title);
    setLeftNaviButtonType(1);
    // Given as a function, so the scroll view is looked up when it is needed and not here in the
    // constructor.
    m_keyboard.setInsetView([this] { return scrollView(); });
    m_keyboard.setWillShow([this](const KeyboardMove &move) { keyboardWillShow(move); });
}

JurvanCouponCreativeBaseViewController::~JurvanCouponCreativeBaseViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

JurvanCouponFlashsaleView *JurvanCouponCreativeBaseViewController::flashsaleView() const
{
    return m_flashsale->flashsaleView();
}

void JurvanCouponCreativeBaseViewController::setSelectedDraftImages(const QList<pf::CodingPtr> &images)
{
    m_pictures->setPictures(images);
}

// Building

void JurvanCouponCreativeBaseViewController::loadScrollView()
{
    JurvanScrollViewController::loadScrollView();
    m_tap = new pf::TapGestureRecognizer(scrollView());
    m_tap->addAction([this](pf::GestureRecognizer *) { resignFirstResponder(); });
    // Off until a text view starts editing or a sheet starts picking, so that otherwise taps are
    // left to the form's controls.
    m_tap->setEnabled(false);
    scrollView()->addGestureRecognizer(m_tap);
    scrollView()->setUserInteractionEnabled(true);
    // Dragging waits until the tap has failed, so one touch is not taken as both.
    scrollView()->panGestureRecognizer()->requireGestureRecognizerToFail(m_tap);
}

void JurvanCouponCreativeBaseViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    // The grid decides the height of its holder, so it is sized before the stack is arranged.
    reloadImageTextView();
    rearrangeScrollView();
}

void JurvanCouponCreativeBaseViewController::loadNameSection()
{
    m_nameHeader = headerViewWithOrigin(QPointF(), attributedTextForNameWithCount(0));
    addCustomScrollSubview(m_nameHeader);
    m_nameTextView = textViewWithOrigin(QPointF(), NamePlaceholder);
    addCustomScrollSubview(m_nameTextView);
}

void JurvanCouponCreativeBaseViewController::loadDescriptionSection()
{
    loadHeaderViewWithTitle(DescriptionTitle);
    m_descTextView = contentTextViewWithOrigin(QPointF(), QString());
    m_descTextView->setAcceptNewLine(true);
    m_descTextView->adjustPlaceholderFromCaret();
    addCustomScrollSubview(m_descTextView);
}

void JurvanCouponCreativeBaseViewController::loadDateSection()
{
    m_datePickerSelectionView = new JurvanPSDateView;
    m_datePickerSelectionView->setDelegate(this);
    // One reading of the clock serves as start and end, so the two are equal at first.
    const QDateTime now = pf::Clock::now();
    m_datePickerSelectionView->setStartsDate(now, now, false);
    addCustomScrollSubview(m_datePickerSelectionView);
}

void JurvanCouponCreativeBaseViewController::loadFlashsaleSection()
{
    // Has to create the row, which is used below without a null test. Load the validity section
    // before this one, or its lower separator stays visible.
    m_flashsale->load();
    // The validity sheet and the row read as one block.
    if (m_datePickerSelectionView)
        m_datePickerSelectionView->bottomSeparator()->setHidden(true);
    flashsaleView()->topSeparator()->setHidden(true);
}

void JurvanCouponCreativeBaseViewController::loadImageSection()
{
    m_imageCountHeaderView = headerViewWithOrigin(QPointF(), imageCountAttributedTextWithCount(0));
    addCustomScrollSubview(m_imageCountHeaderView);
    m_imageTextView = contentTextViewWithOrigin(QPointF(), QString());
    // This text view only holds the picture grid, so it must not open the keyboard.
    m_imageTextView->setEditable(false);
    addCustomScrollSubview(m_imageTextView);
}

void JurvanCouponCreativeBaseViewController::loadCountSection()
{
    m_countPickerSelectionView = new JurvanPSCountView;
    m_countPickerSelectionView->setDelegate(this);
    m_countPickerSelectionView->setCount(CouponFormRules::kInitialCount, CouponFormRules::kMaxCount, false, false);
    addCustomScrollSubview(m_countPickerSelectionView);
}

void JurvanCouponCreativeBaseViewController::loadPreviewButton()
{
    addCustomScrollSubview(buttonWithTitle(QStringLiteral("预览"), skinColor(SkinPalette::f), this,
                                           [this](pf::Control *) { previewButtonTapped(); }));
}

void JurvanCouponCreativeBaseViewController::loadSaveButton()
{
    addCustomScrollSubview(buttonWithTitle(QStringLiteral("保存"), skinColor(SkinPalette::d), this,
                                           [this](pf::Control *) { saveButtonTapped(); }));
}

void JurvanCouponCreativeBaseViewController::loadDeleteButton()
{
    addCustomScrollSubview(buttonWithTitle(QStringLiteral("删除"), skinColor(SkinPalette::e), this,
                                           [this](pf::Control *) { deleteButtonTapped(); }));
}

// Counters

AttributedText JurvanCouponCreativeBaseViewController::attributedTextForNameWithCount(qsizetype count)
{
    return JVSDUtilitiesCountTexts::attributedTextWithTitle(QStringLiteral("名称"), quint64(count),
                                                           CouponFormRules::kNameLimit);
}

AttributedText JurvanCouponCreativeBaseViewController::imageCountAttributedTextWithCount(qsizetype count)
{
    // The title and the counter are coloured separately: a count of 0 gives 图片 in one colour and
    // （0/limit） in the other.
    AttributedText text(QStringLiteral("图片"), {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    text.append(QStringLiteral("（%1/%2）").arg(count).arg(maxImageCount()),
                {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)}});
    return text;
}

void JurvanCouponCreativeBaseViewController::reloadImageCountHeaderViewWithCount(qsizetype count)
{
    if (m_imageCountHeaderView)
        m_imageCountHeaderView->setAttributedText(imageCountAttributedTextWithCount(count));
}

// Image grid

int JurvanCouponCreativeBaseViewController::maxImageCount()
{
    return CouponFormRules::kMaxImageCount;
}

QSizeF JurvanCouponCreativeBaseViewController::imagePagingGridViewSize() const
{
    return m_pictures->gridSize();
}

// Lays out the pictures, fits the holder's height to the grid plus its margin and refreshes the
// counter. It does not move the sections below, so a caller has to run rearrangeScrollView
// afterwards, as reloadImages and viewDidLoad do. A form without a picture section returns at
// once.
void JurvanCouponCreativeBaseViewController::reloadImageTextView()
{
    if (!m_imageTextView)
        return;
    m_pictures->layoutGrid(m_imageTextView, kGridOrigin);
    QRectF frame = m_imageTextView->frame();
    frame.setHeight(imagePagingGridViewSize().height() + kGridFrameMargin);
    m_imageTextView->setFrame(frame);
    reloadImageCountHeaderViewWithCount(m_pictures->pictures().size());
}

void JurvanCouponCreativeBaseViewController::reloadImages()
{
    reloadImageTextView();
    rearrangeScrollView();
}

// Text views

bool JurvanCouponCreativeBaseViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    // Remembered for closing the keyboard, for keeping the caret in sight and for telling a late
    // end of another view's editing apart.
    m_editingTextView = textView;
    m_tap->setEnabled(true);
    return true;
}

void JurvanCouponCreativeBaseViewController::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    endEditing(textView);
}

void JurvanCouponCreativeBaseViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // When the user goes straight from one text view to another, the first may report its end
    // after the second has begun. Without this test that report would clear the second view's
    // state and switch off the tap.
    if (textView == m_editingTextView)
        endEditing(textView);
}

void JurvanCouponCreativeBaseViewController::endEditing(JVSDTextView *textView)
{
    if (textView)
        textView->resignFirstResponder();
    m_editingTextView = nullptr;
    m_tap->setEnabled(false);
}

void JurvanCouponCreativeBaseViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    // size() counts UTF-16 units, so an emoji outside the basic plane adds 2 to the counter.
    if (textView == m_nameTextView && m_nameHeader)
        m_nameHeader->setAttributedText(attributedTextForNameWithCount(textView->text().size()));
}

void JurvanCouponCreativeBaseViewController::jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double)
{
    // Scrolls by the growth, so the line being typed keeps its place on the screen: from 40 to 58
    // points high scrolls down by 18. The old height is read from the view, so this has to run
    // before the new frame is set.
    const QPointF offset = scrollView()->contentOffset();
    scrollView()->setContentOffset(QPointF(offset.x(), offset.y() + frame.height() - textView->frame().height()));
}

void JurvanCouponCreativeBaseViewController::jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &, double)
{
    // The text view has its new height by now, so the sections below can be moved to fit it.
    rearrangeScrollView();
}

// Sheets

void JurvanCouponCreativeBaseViewController::pickerSelectionViewWillBeginPicking(JurvanPickerSelectionView *sheet)
{
    // Marks the sheet as the one that resignFirstResponder closes. For the validity sheet the
    // extra flag also steers the scrolling in pickerSelectionViewWillChangeSize and is what the
    // flash-sale section reads.
    m_pickingSelectionView = sheet;
    m_tap->setEnabled(true);
    if (sheet == m_datePickerSelectionView)
        m_isPickingDate = true;
}

void JurvanCouponCreativeBaseViewController::pickerSelectionViewWillEndPicking(JurvanPickerSelectionView *sheet)
{
    // Another sheet may already have begun picking; then the stored sheet and the tap belong to
    // that one and stay as they are.
    if (sheet == m_pickingSelectionView) {
        m_pickingSelectionView = nullptr;
        m_tap->setEnabled(false);
    }
    if (sheet == m_datePickerSelectionView) {
        m_isPickingDate = false;
        // Called for its alert alone; the result is not used, and picking ends either way.
        isValidStarts(m_datePickerSelectionView->startsAsDate(), m_datePickerSelectionView->endsAsDate());
    }
}

void JurvanCouponCreativeBaseViewController::pickerSelectionViewWillChangeSize(JurvanPickerSelectionView *sheet,
                                                                              const QSizeF &size)
{
    // While the form is built, the stack is laid out afterwards anyway.
    if (!isViewLoaded() || !isOnScreen() || !sheet)
        return;
    // Positive when the sheet opens and negative when it closes: from 44 to 260 high is +216, and
    // back is -216. The sheet still has its old frame here.
    const qreal delta = size.height() - sheet->frame().height();
    // Guarded pointers, so the block does nothing if the page or the sheet has been deleted by the
    // time it runs.
    QPointer<JurvanCouponCreativeBaseViewController> self(this);
    QPointer<JurvanPickerSelectionView> moved(sheet);
    pf::ViewAnimation::animate(kResizeSeconds, [self, moved, delta] {
        if (!self || !moved)
            return;
        // The sheet's frame has not grown yet, so what follows it is stacked from its future
        // bottom: a bottom at 300 and a delta of 216 start the next section at 516.
        self->rearrangeAfterSubview(moved, QPointF(0, moved->frame().bottom() + delta));
        pf::ScrollView *scroller = self->scrollView();
        const QPointF offset = scroller->contentOffset();
        // The validity sheet is scrolled to the top of the screen while it is being picked.
        // Otherwise the offset moves with the change in height but not above the start of the
        // form: an offset of 100 with a delta of -216 stops at 0.
        scroller->setContentOffset(self->m_isPickingDate ? QPointF(offset.x(), moved->frame().top())
                                                         : QPointF(offset.x(), std::max<qreal>(0, offset.y() + delta)));
    });
}

void JurvanCouponCreativeBaseViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    resignFirstResponder();
}

// Closes whatever is open: the active sheet, the flash-sale date picker and the keyboard. An
// invalid period raises its alert but does not keep anything open. The return value speaks for the
// text view alone, and is true when none is being edited.
bool JurvanCouponCreativeBaseViewController::resignFirstResponder()
{
    if (m_datePickerSelectionView)
        isValidStarts(m_datePickerSelectionView->startsAsDate(), m_datePickerSelectionView->endsAsDate());
    if (m_pickingSelectionView)
        m_pickingSelectionView->resignPicker();
    if (!m_flashsale->isDatePickerHidden())
        m_flashsale->setDatePickerHidden(true, true);
    return m_editingTextView ? m_editingTextView->resignFirstResponder() : true;
}

// Keyboard

void JurvanCouponCreativeBaseViewController::viewWillAppear(bool animated)
{
    JurvanScrollViewController::viewWillAppear(animated);
    // Paired with the stop in viewWillDisappear, so the page reacts to the keyboard only while it
    // is shown and not for a page pushed over it.
    m_keyboard.start();
}

void JurvanCouponCreativeBaseViewController::viewWillDisappear(bool animated)
{
    JurvanScrollViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

// The caret, or the count sheet being picked, ends just above the keyboard.
void JurvanCouponCreativeBaseViewController::keyboardWillShow(const KeyboardMove &move)
{
    using Landing = KeyboardFollower::Landing;
    // The caret comes first. It is converted to the scroll view's coordinates because the text
    // view reports it in its own.
    if (m_editingTextView && m_editingTextView->isFirstResponder() && move.keepsHeight()) {
        const QRectF caret = m_editingTextView->convertRectTo(m_editingTextView->touchedCaretRect(), scrollView());
        KeyboardFollower::bringIntoSight(scrollView(), caret, move.end.height(), Landing::Bottom);
    } else if (m_pickingSelectionView && m_pickingSelectionView == m_countPickerSelectionView) {
        // The frame is made 5 points taller at the foot, which leaves that gap between the sheet
        // and the keyboard.
        KeyboardFollower::bringIntoSight(scrollView(), m_countPickerSelectionView->frame().adjusted(0, 0, 0, kCountSheetMargin),
                                         move.end.height(), Landing::Bottom);
    }
}

// Draft, checks and upload

JurvanCouponDraft JurvanCouponCreativeBaseViewController::couponDraft() const
{
    // Builds a new coupon from the views on each call, so later edits of the form do not change a
    // draft already handed out. The coupon and shop ids are not filled in here, though
    // startUploadWithCouponDraft copies them to the task.
    JurvanCouponDraft draft;
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->title = m_nameTextView ? m_nameTextView->text() : QString();
    coupon->setDesc(m_descTextView ? m_descTextView->text() : QString());
    // With the sheet's switch on, the validity is unlimited and both dates stay as the new coupon
    // has them.
    if (m_datePickerSelectionView && !m_datePickerSelectionView->isSwitcherOn()) {
        coupon->fromDate = m_datePickerSelectionView->startsAsDate();
        coupon->toDate = m_datePickerSelectionView->endsAsDate();
    }
    if (m_countPickerSelectionView)
        coupon->totalCount = m_countPickerSelectionView->isSwitcherOn() ? -1 : qint32(m_countPickerSelectionView->count());
    // With the switch off no start time is set, whatever date the row still holds.
    if (flashsaleView() && flashsaleView()->switcher()->isOn())
        coupon->startTime = flashsaleView()->date();
    draft.virtualCoupon = coupon;
    draft.draftImages = m_pictures->pictures();
    return draft;
}

// A failed check shows its alert itself, so callers just stop and add no message of their own.
bool JurvanCouponCreativeBaseViewController::isValidateName(const QString &name) const
{
    if (CouponFormRules::isValidName(name))
        return true;
    JVSDUtilitiesAlerts::alertErrorMessage(CouponFormRules::InvalidNameAlert);
    return false;
}

bool JurvanCouponCreativeBaseViewController::isValidateDesc(const QString &) const
{
    return true;
}

bool JurvanCouponCreativeBaseViewController::isValidStarts(const QDateTime &starts, const QDateTime &ends) const
{
    // The dates come from the caller, but whether they matter is read from the sheet. A form
    // without a validity section counts as unlimited, and a coupon is therefore judged by the
    // form's present switch.
    const bool unlimited = !m_datePickerSelectionView || m_datePickerSelectionView->isSwitcherOn();
    if (CouponFormRules::isValidPeriod(unlimited, starts, ends, pf::Clock::now()))
        return true;
    JVSDUtilitiesAlerts::alertErrorMessage(CouponFormRules::InvalidPeriodAlert);
    return false;
}

bool JurvanCouponCreativeBaseViewController::isValidateCoupon(const JurvanCoupon &coupon) const
{
    // Stops at the first failure, so one call raises one alert at most, the name's before the
    // period's.
    return isValidateName(coupon.title) && isValidateDesc(coupon.rawDesc())
        && isValidStarts(coupon.fromDate, coupon.toDate);
}

// Finds the page on top of the navigation stack, so that a toast is seen even when another page,
// such as the preview, covers the form. Without a stack or a top page it is this page's own view.
pf::View *JurvanCouponCreativeBaseViewController::topScreenView()
{
    pf::NavigationController *stack = navigationController();
    pf::ViewController *top = stack ? stack->topViewController() : nullptr;
    return top ? top->view() : view();
}

void JurvanCouponCreativeBaseViewController::startUploadWithCouponDraft(const JurvanCouponDraft &draft, qint32 taskType)
{
    // A second start during an upload is dropped silently, before the toast, and so is a draft
    // without a coupon.
    if (isUploading() || !draft.virtualCoupon)
        return;
    const JurvanCoupon &coupon = *draft.virtualCoupon;
    JVSDUtilitiesToast::showToastInView(topScreenView(), UploadingToast, JVSDUtilitiesToast::kGravityCenter);
    auto task = std::make_shared<JurvanCouponUploadTask>();
    task->images = draft.draftImages;
    task->itemId = coupon.shopId;
    task->couponId = coupon.couponId;
    task->title = coupon.title;
    task->desc = coupon.rawDesc();
    task->fromDate = dayText(coupon.fromDate);
    task->toDate = dayText(coupon.toDate);
    task->total = coupon.totalCount;
    task->taskType = taskType;
    // Without a valid start time the task's field is left untouched.
    if (coupon.startTime.isValid())
        task->startTime = JVSDUtilities::stringFromDate(coupon.startTime, JurvanPSETimeView::StampFormat);
    // The order matters: watchTask reads m_task, and the watch must be in place before the start,
    // or a task that ends at once could finish unheard.
    m_task = task;
    watchTask();
    task->start();
}

void JurvanCouponCreativeBaseViewController::watchTask()
{
    // A failed picture and a failed upload end in the same handler, because either one ends the
    // attempt.
    auto failed = [this](const pf::Notification &n) { uploadFailed(n); };
    m_taskWatch.watch(m_task, {{JurvanCouponUploadTask::FailedNotification, failed},
                               {JurvanCouponUploadTask::ImageFailedNotification, failed},
                               {JurvanCouponUploadTask::SucceedNotification,
                                [this](const pf::Notification &n) { uploadSucceed(n); }}});
}

void JurvanCouponCreativeBaseViewController::uploadSucceed(const pf::Notification &)
{
    // Lets go of the finished task and shows nothing; uploadedCoupon can read the result from the
    // notification.
    m_task.reset();
}

void JurvanCouponCreativeBaseViewController::uploadFailed(const pf::Notification &)
{
    // Lets go of the task after a failure too; the message for the user comes from
    // showUploadFailure, which is not called here.
    m_task.reset();
}

void JurvanCouponCreativeBaseViewController::navigationLeftButtonTapped()
{
    // Stops listening before the pop, so an upload that ends later does not act on a page that is
    // leaving.
    m_taskWatch.stop();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void JurvanCouponCreativeBaseViewController::pushPreviewIfValid()
{
    const JurvanCouponDraft draft = couponDraft();
    // couponDraft always creates the coupon, so it can be used without a null test.
    if (!isValidateCoupon(*draft.virtualCoupon))
        return;
    // Checked last, so the picture alert appears when name and period are already in order.
    if (draft.draftImages.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(CouponFormRules::NoImageAlert);
        return;
    }
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new CouponEditPreviewViewController(draft), true);
}

void JurvanCouponCreativeBaseViewController::checkEndedTextView(JVSDTextView *textView)
{
    // An empty field raises no alert when it is left, so the user can pass through it; an empty
    // name is looked at again before the preview.
    if (textView && !textView->text().isEmpty()) {
        if (textView == m_nameTextView)
            isValidateName(textView->text());
        else if (textView == m_descTextView)
            isValidateDesc(textView->text());
    }
    // Named with its class to skip virtual dispatch: an override of the end-editing callback can
    // call checkEndedTextView without being entered again.
    JurvanCouponCreativeBaseViewController::jurvantextViewDidEndEditing(textView);
}

void JurvanCouponCreativeBaseViewController::showUploadFailure(const pf::Notification &notification)
{
    JVSDUtilitiesToast::showToastInView(topScreenView(), UploadFailedToast, 2, JVSDUtilitiesToast::kGravityCenter);
    const QVariant error = notification.userInfo().value(JurvanUploadDataTaskErrorUserInfoKey);
    // The notification may carry no error, or a value of another type; then nil is printed instead
    // of a description.
    PRINT_FAILURE_DIAGNOSTIC(error.canConvert<pf::Error>() ? error.value<pf::Error>().localizedDescription()
                                                          : QStringLiteral("nil"));
}

std::shared_ptr<JurvanCoupon> JurvanCouponCreativeBaseViewController::uploadedCoupon(const pf::Notification &notification)
{
    // Gives null when the notification has no data or the data is not a coupon, so callers have to
    // test the result.
    return std::dynamic_pointer_cast<JurvanCoupon>(
        notification.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>());
}
