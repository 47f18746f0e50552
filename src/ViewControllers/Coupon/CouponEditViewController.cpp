/*
 * Fills the coupon form from an existing coupon, finds out whether the form still matches it, and
 * uploads or deletes. The form's save button and the preview's notification both end in
 * updateCouponIfNeeded, which checks a fresh draft, compares it with m_coupon, and then starts an
 * upload or leaves. Upload and deletion exclude each other through isUploading() and m_deleting.
 * Accepted results go out as notifications that carry the coupon, and the screen does not close
 * itself after them. The form sections must exist before viewDidLoad, because reloadCoupon writes
 * straight into their views.
 */
#include "ViewControllers/Coupon/CouponEditViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Uploads/JurvanCouponUploadTask.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/Foundation/ContextGuard.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponEditorNotifications.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleView.h"
#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"

JV_REGISTER_VIEW_CONTROLLER(CouponEditViewController)

namespace {

constexpr qreal kEditButtonsGap = 20;
constexpr qreal kEditButtonGap = 10;
constexpr qreal kEditFootGap = 50;
// The cancel title comes first, so "删除" is button 1.
constexpr int kDeleteButtonIndex = 1;

} // namespace

CouponEditViewController::CouponEditViewController(QObject *parent)
    : CouponEditViewController(nullptr, parent)
{
}

CouponEditViewController::CouponEditViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent)
    : JurvanCouponCreativeBaseViewController(parent), m_coupon(coupon)
{
    setTitle(Title);
}

pf::CodingPtr CouponEditViewController::couponRecord() const
{
    return m_coupon;
}

void CouponEditViewController::setCouponRecord(const pf::CodingPtr &record)
{
    // An empty record or one of another type clears m_coupon. The form is then not filled, every
    // valid draft counts as changed, and deleting ends in NoIdAlert.
    m_coupon = std::dynamic_pointer_cast<JurvanCoupon>(record);
}

void CouponEditViewController::loadScrollSubviews()
{
    loadNameSection();
    loadDescriptionSection();
    loadDateSection();
    loadFlashsaleSection();
    loadImageSection();
    loadCountSection();
    loadHeaderViewWithHeight(kEditButtonsGap);
    loadPreviewButton();
    loadHeaderViewWithHeight(kEditButtonGap);
    loadSaveButton();
    loadHeaderViewWithHeight(kEditButtonGap);
    loadDeleteButton();
    loadHeaderViewWithHeight(kEditFootGap);
}

void CouponEditViewController::loadFlashsaleSection()
{
    // The base call creates the flash-sale view, so it can only be locked afterwards.
    JurvanCouponCreativeBaseViewController::loadFlashsaleSection();
    // The start of a coupon already issued stays as it is.
    flashsaleView()->setUserInteractionEnabled(false);
}

void CouponEditViewController::viewDidLoad()
{
    if (m_coupon)
        reloadCoupon();
    JurvanCouponCreativeBaseViewController::viewDidLoad();
    addObservers();
}

void CouponEditViewController::reloadCoupon()
{
    const JurvanCoupon &coupon = *m_coupon;
    nameTextView()->setText(coupon.title);
    // The change handler is called by hand so that what depends on the title's text follows the
    // loaded title.
    jurvanTextViewDidChange(nameTextView());
    descTextView()->setText(coupon.rawDesc());
    datePickerSelectionView()->setStartsDate(coupon.fromDate, coupon.toDate, false);
    QList<pf::CodingPtr> images;
    // A list of one pointer type does not convert to a list of another, so the images are added
    // one by one.
    for (const auto &image : coupon.images)
        images.append(image);
    setSelectedDraftImages(images);
    // A totalCount of -1 means no limit: the picker then gets kInitialCount with the unlimited
    // flag set. Other values are kept from going below zero before the unsigned cast, so 200 stays
    // 200 and -5 becomes 0 instead of a huge number.
    const bool unlimited = coupon.totalCount == -1;
    countPickerSelectionView()->setCount(unlimited ? CouponFormRules::kInitialCount : quint64(qMax(0, coupon.totalCount)),
                                         CouponFormRules::kMaxCount, unlimited, false);
    // The switch is set in both cases, but a date is passed only when the coupon has a valid one.
    flashsaleView()->setSwitcherOn(coupon.startTime.isValid());
    if (coupon.startTime.isValid())
        flashsaleView()->setDate(coupon.startTime);
}

void CouponEditViewController::addObservers()
{
    // A second registration would make one save notification call performUpdate twice.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanCBPreviewViewControllerPerformSaveNotification,
                                                        [this](const pf::Notification &) { performUpdate(); });
}

JurvanCouponDraft CouponEditViewController::couponDraft() const
{
    JurvanCouponDraft draft = JurvanCouponCreativeBaseViewController::couponDraft();
    // The id ties the draft to the coupon being edited; without a coupon it is empty.
    draft.virtualCoupon->couponId = m_coupon ? m_coupon->couponId : QString();
    return draft;
}

bool CouponEditViewController::shouldUpdateDraft(const JurvanCouponDraft &draft) const
{
    // With no coupon to compare against, the draft counts as changed and is sent.
    return !m_coupon || CouponFormRules::changesCoupon(*draft.virtualCoupon, *m_coupon);
}

bool CouponEditViewController::shouldUpdateImagesOfCouponDraft(const JurvanCouponDraft &draft) const
{
    return !m_coupon || CouponFormRules::changesImages(draft.draftImages, *m_coupon);
}

void CouponEditViewController::previewButtonTapped()
{
    pushPreviewIfValid();
}

void CouponEditViewController::saveButtonTapped()
{
    updateCouponIfNeeded();
}

void CouponEditViewController::performUpdate()
{
    updateCouponIfNeeded();
}

void CouponEditViewController::updateCouponIfNeeded()
{
    // A save can come from the form or from the preview above it, so this also keeps a second
    // request from starting while the first is under way.
    if (isUploading() || m_deleting)
        return;
    const JurvanCouponDraft draft = couponDraft();
    if (!isValidateCoupon(*draft.virtualCoupon))
        return;
    // An edited coupon needs at least one picture, even if nothing else about it changed.
    if (draft.draftImages.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(CouponFormRules::NoImageAlert);
        return;
    }
    // One difference, in the fields or in the pictures, is enough; the whole draft is handed to
    // the upload either way.
    if (shouldUpdateDraft(draft) || shouldUpdateImagesOfCouponDraft(draft))
        startUploadWithCouponDraft(draft, JurvanCouponUploadTask::EditTaskType);
    else
        leaveUnchanged();
}

// Nothing to send: the editor goes, with a preview above it.
void CouponEditViewController::leaveUnchanged()
{
    pf::NavigationController *stack = navigationController();
    // With nothing above the editor, the ordinary back action is enough.
    if (!stack || stack->topViewController() == this) {
        navigationLeftButtonTapped();
        return;
    }
    const QList<pf::ViewController *> screens = stack->viewControllers();
    const qsizetype index = screens.indexOf(this);
    // Popping to the screen below the editor removes the editor and the preview in one step. For
    // list, editor, preview the editor's index is 1, so the list at 0 stays. The lower bound of 0
    // covers an editor at the root, where index - 1 would be -1.
    stack->popToViewController(screens.at(std::max<qsizetype>(0, index - 1)), true);
}

void CouponEditViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    checkEndedTextView(textView);
}

void CouponEditViewController::deleteButtonTapped()
{
    auto *alert = new pf::AlertView(QString(), DeleteQuestion, this, QStringLiteral("取消"), {QStringLiteral("删除")});
    alert->show();
}

void CouponEditViewController::clickedButtonAtIndex(pf::AlertView *, int index)
{
    if (index == kDeleteButtonIndex)
        deleteCoupon();
}

void CouponEditViewController::deleteCoupon()
{
    // The request is addressed by coupon id, so without one it ends here, before m_deleting is
    // set.
    if (!m_coupon || m_coupon->couponId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoIdAlert);
        return;
    }
    if (m_deleting || isUploading())
        return;
    m_deleting = true;
    JVSDUtilitiesToast::showToastInView(topScreenView(), DeletingToast, JVSDUtilitiesToast::kGravityCenter);
    // The reply may arrive after the screen is destroyed; the QPointer is null by then and the
    // reply is dropped.
    QPointer<CouponEditViewController> self(this);
    JurvanSDLibraryCoupons::removeCouponWithCouponId(
        m_coupon->couponId, ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (!self)
                return;
            // Cleared whatever the verdict, so a refused deletion can be tried again.
            self->m_deleting = false;
            JVSDUtilitiesToast::removeToastFromParentView();
            if (verdict.accepted()) {
                pf::NotificationCenter::defaultCenter().post(JurvanCCEditViewControllerDidDeleteCouponNotification,
                                                             QVariant::fromValue(pf::CodingPtr(self->m_coupon)));
                return;
            }
            JVSDUtilitiesToast::showToastInView(self->topScreenView(), DeleteFailedToast, 2,
                                                JVSDUtilitiesToast::kGravityCenter);
        }));
}

void CouponEditViewController::uploadSucceed(const pf::Notification &notification)
{
    JurvanCouponCreativeBaseViewController::uploadSucceed(notification);
    JVSDUtilitiesToast::removeToastFromParentView();
    // Without a coupon in the notification no update is announced.
    if (const auto coupon = uploadedCoupon(notification))
        pf::NotificationCenter::defaultCenter().post(JurvanCCEditViewControllerDidUpdateCouponNotification,
                                                     QVariant::fromValue(pf::CodingPtr(coupon)));
}

void CouponEditViewController::uploadFailed(const pf::Notification &notification)
{
    JurvanCouponCreativeBaseViewController::uploadFailed(notification);
    showUploadFailure(notification);
}
