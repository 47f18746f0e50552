#pragma once

#include "Core/Model/JurvanCouponDraft.h"
#include "Core/API/Uploads/UploadTaskWatch.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Sheets/JurvanPSCountView.h"
#include "UICommon/Sheets/JurvanPSDateView.h"
#include "UICommon/Sheets/JurvanPickerSelectionViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Coupon/CouponFlashsaleSection.h"
#include "ViewControllers/Shared/FormPictures/CouponFormPictures.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanCoupon;
class JurvanCouponUploadTask;

// The form a merchant fills for one coupon: name (50 UTF-16 units), description, validity
// days, an optional flash-sale start, up to eight pictures and the count to issue. The create
// and edit screens choose the sections and their order and implement the buttons; the form
// builds the draft, checks it and sends it through one upload task at a time, whose result it
// hears as a notification. A tap on the form or a drag closes whatever is being edited.
class JurvanCouponCreativeBaseViewController : public JurvanScrollViewController,
                                               public JurvanPickerSelectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("添加优惠券信息");
    static inline const QString NamePlaceholder = QStringLiteral("必填");
    static inline const QString DescriptionTitle = QStringLiteral("优惠券描述");
    static inline const QString UploadingToast = QStringLiteral("上传中…");
    static inline const QString UploadFailedToast = QStringLiteral("上传失败");
    static constexpr QPointF kGridOrigin {18, 15};
    static constexpr qreal kGridFrameMargin = 30;

    explicit JurvanCouponCreativeBaseViewController(QObject *parent = nullptr);
    ~JurvanCouponCreativeBaseViewController() override;

    const QList<pf::CodingPtr> &selectedDraftImages() const { return m_pictures->pictures(); }
    void setSelectedDraftImages(const QList<pf::CodingPtr> &images);
    const std::shared_ptr<JurvanCouponUploadTask> &task() const { return m_task; }
    // A save while this is set sends nothing: a coupon goes out once.
    bool isUploading() const { return m_task != nullptr; }

    PagingGridView *imagePagingGridView() const { return m_pictures->gridView(); }
    JVSDTextView *nameTextView() const { return m_nameTextView; }
    JVSDTextView *descTextView() const { return m_descTextView; }
    JVSDTextView *imageTextView() const { return m_imageTextView; }
    JurvanAttributedHeaderFooterView *nameHeader() const { return m_nameHeader; }
    JurvanAttributedHeaderFooterView *imageCountHeaderView() const { return m_imageCountHeaderView; }
    JurvanPSDateView *datePickerSelectionView() const { return m_datePickerSelectionView; }
    JurvanPSCountView *countPickerSelectionView() const { return m_countPickerSelectionView; }
    CouponFlashsaleSection *flashsale() const { return m_flashsale; }
    CouponFormPictures *pictures() const { return m_pictures; }
    JurvanCouponFlashsaleView *flashsaleView() const;
    pf::TapGestureRecognizer *tap() const { return m_tap; }
    JVSDTextView *editingTextView() const { return m_editingTextView; }
    JurvanPickerSelectionView *pickingSelectionView() const { return m_pickingSelectionView; }

    static int maxImageCount();
    QSizeF imagePagingGridViewSize() const;
    void reloadImageTextView();
    void reloadImageCountHeaderViewWithCount(qsizetype count);
    static AttributedText imageCountAttributedTextWithCount(qsizetype count);
    static AttributedText attributedTextForNameWithCount(qsizetype count);

    virtual JurvanCouponDraft couponDraft() const;
    // Each alerts before answering false.
    bool isValidateName(const QString &name) const;
    bool isValidateDesc(const QString &desc) const;
    bool isValidStarts(const QDateTime &starts, const QDateTime &ends) const;
    bool isValidateCoupon(const JurvanCoupon &coupon) const;
    void startUploadWithCouponDraft(const JurvanCouponDraft &draft, qint32 taskType);

    // Closes the keyboard, an open sheet and the start picker; checks the period on the way.
    bool resignFirstResponder();
    void navigationLeftButtonTapped() override;

    virtual void previewButtonTapped() {}
    virtual void saveButtonTapped() {}
    virtual void deleteButtonTapped() {}

    // Text views and sheets.
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;
    void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void jurvanTextViewDidMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void pickerSelectionViewWillBeginPicking(JurvanPickerSelectionView *sheet) override;
    void pickerSelectionViewWillEndPicking(JurvanPickerSelectionView *sheet) override;
    void pickerSelectionViewWillChangeSize(JurvanPickerSelectionView *sheet, const QSizeF &size) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void loadNavigationRightButton() override {}
    void loadScrollView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Section builders, each appending to the stack in the order called.
    void loadNameSection();
    void loadDescriptionSection();
    void loadDateSection();
    virtual void loadFlashsaleSection();
    void loadImageSection();
    void loadCountSection();
    void loadPreviewButton();
    void loadSaveButton();
    void loadDeleteButton();

    void watchTask();
    // Drop the finished task; subclasses call these first.
    virtual void uploadSucceed(const pf::Notification &notification);
    virtual void uploadFailed(const pf::Notification &notification);
    // The screen on top of the stack (this form or a preview above it), where toasts go.
    pf::View *topScreenView();

    // What both editors do alike: the preview of a valid draft with pictures; the checks of a
    // field that was left with text; the failure toast of an upload.
    void pushPreviewIfValid();
    void checkEndedTextView(JVSDTextView *textView);
    void showUploadFailure(const pf::Notification &notification);
    // The coupon an accepted upload answered, nil otherwise.
    static std::shared_ptr<JurvanCoupon> uploadedCoupon(const pf::Notification &notification);

private:
    void reloadImages();
    void endEditing(JVSDTextView *textView);
    void keyboardWillShow(const KeyboardMove &move);

    std::shared_ptr<JurvanCouponUploadTask> m_task;
    UploadTaskWatch m_taskWatch{this};
    QPointer<JVSDTextView> m_nameTextView;
    QPointer<JVSDTextView> m_descTextView;
    QPointer<JVSDTextView> m_imageTextView;
    QPointer<JurvanAttributedHeaderFooterView> m_imageCountHeaderView;
    QPointer<JurvanAttributedHeaderFooterView> m_nameHeader;
    QPointer<JVSDTextView> m_editingTextView;
    QPointer<JurvanPickerSelectionView> m_pickingSelectionView;
    QPointer<JurvanPSDateView> m_datePickerSelectionView;
    QPointer<JurvanPSCountView> m_countPickerSelectionView;
    QPointer<pf::TapGestureRecognizer> m_tap;
    CouponFlashsaleSection *m_flashsale;
    CouponFormPictures *m_pictures;
    bool m_isPickingDate = false;
    KeyboardFollower m_keyboard;
};
