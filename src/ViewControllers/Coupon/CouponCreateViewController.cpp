/*
 * Builds the form for a new coupon and uploads it. The save button and the preview page's save
 * notification both end in createCoupon, which checks the draft and starts the upload;
 * uploadSucceed or uploadFailed then receives the result. The shop in m_form supplies the shop id
 * for the draft.
 */
#include "ViewControllers/Coupon/CouponCreateViewController.h"

#include "Core/API/Uploads/JurvanCouponUploadTask.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponEditorNotifications.h"
#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"

JV_REGISTER_VIEW_CONTROLLER(CouponCreateViewController)

namespace {

constexpr qreal kButtonsGap = 20;
constexpr qreal kButtonGap = 10;
constexpr qreal kFootGap = 50;

} // namespace

CouponCreateViewController::CouponCreateViewController(QObject *parent)
    : JurvanCouponCreativeBaseViewController(parent)
{
}

CouponCreateViewController::CouponCreateViewController(const std::shared_ptr<JurvanShop> &form, QObject *parent)
    : JurvanCouponCreativeBaseViewController(parent), m_form(form)
{
}

pf::CodingPtr CouponCreateViewController::formRecord() const
{
    return m_form;
}

void CouponCreateViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record of another type becomes null, and the draft then gets an empty shop id.
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void CouponCreateViewController::loadScrollSubviews()
{
    loadNameSection();
    loadDescriptionSection();
    loadDateSection();
    loadFlashsaleSection();
    loadImageSection();
    loadCountSection();
    loadHeaderViewWithHeight(kButtonsGap);
    loadPreviewButton();
    loadHeaderViewWithHeight(kButtonGap);
    loadSaveButton();
    loadHeaderViewWithHeight(kFootGap);
}

void CouponCreateViewController::viewDidLoad()
{
    JurvanCouponCreativeBaseViewController::viewDidLoad();
    addObservers();
}

void CouponCreateViewController::addObservers()
{
    // A second registration would run performCreate twice for one save.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanCBPreviewViewControllerPerformSaveNotification,
                                                        [this](const pf::Notification &) { performCreate(); });
}

JurvanCouponDraft CouponCreateViewController::couponDraft() const
{
    // The base class fills the draft from the form; just the shop id is added here.
    JurvanCouponDraft draft = JurvanCouponCreativeBaseViewController::couponDraft();
    draft.virtualCoupon->shopId = m_form ? m_form->formId : QString();
    return draft;
}

void CouponCreateViewController::previewButtonTapped()
{
    pushPreviewIfValid();
}

void CouponCreateViewController::saveButtonTapped()
{
    createCoupon();
}

void CouponCreateViewController::performCreate()
{
    createCoupon();
}

void CouponCreateViewController::createCoupon()
{
    // Both ways of saving meet here, so this check keeps a second save from starting another
    // upload while one runs.
    if (isUploading())
        return;
    // The draft is read once, so the values that are checked are the ones uploaded. Missing images
    // get their own alert before the other fields are validated.
    const JurvanCouponDraft draft = couponDraft();
    if (draft.draftImages.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(CouponFormRules::NoImageAlert);
        return;
    }
    if (isValidateCoupon(*draft.virtualCoupon))
        startUploadWithCouponDraft(draft, JurvanCouponUploadTask::CreateTaskType);
}

void CouponCreateViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    checkEndedTextView(textView);
}

void CouponCreateViewController::uploadSucceed(const pf::Notification &notification)
{
    JurvanCouponCreativeBaseViewController::uploadSucceed(notification);
    JVSDUtilitiesToast::removeToastFromParentView();
    // The created coupon is announced with its record; when the notification carries none, nothing
    // is posted.
    if (const auto coupon = uploadedCoupon(notification))
        pf::NotificationCenter::defaultCenter().post(JurvanCCCreateViewControllerDidCreateCouponNotification,
                                                     QVariant::fromValue(pf::CodingPtr(coupon)));
}

void CouponCreateViewController::uploadFailed(const pf::Notification &notification)
{
    JurvanCouponCreativeBaseViewController::uploadFailed(notification);
    showUploadFailure(notification);
}
