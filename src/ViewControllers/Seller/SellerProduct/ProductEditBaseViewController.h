#pragma once

#include "Core/API/Uploads/UploadTaskWatch.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/JurvanFlowViewDataSource.h"
#include "UICommon/Input/FieldEditCellDelegate.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanProductDraft;
class JurvanProductUploadTask;
class ProductEditPictures;

// The form every product editor shares: pictures, name (30) and description (150 typed, 250
// saved), the concrete editor's sections, then "预览" and "发布". It builds a draft from the
// form, checks it, previews it on the buyer's page of its type and publishes it through one
// upload task at a time; the publish button is off while the task runs and after the product
// was saved, so a product goes out once. A saved product is announced with
// ProductEditControllerDidConfirmProductNotification and the editor stays: its opener decides.
// The opener sets "shop" (always) and "product" (when editing) before the view loads.
class ProductEditBaseViewController : public JurvanNavigationBarBaseViewController,
                                      public JurvanFlowViewDataSource,
                                      public FieldEditCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)
    Q_PROPERTY(pf::CodingPtr product READ productRecord WRITE setProductRecord)

public:
    static inline const QString &ProductEditControllerDidConfirmProductNotification =
        ::ProductEditControllerDidConfirmProductNotification;
    static inline const QString ProductUserInfoKey = QStringLiteral("product");
    static inline const QString ImageCaption = QStringLiteral("商品图片");
    static inline const QString NameCaption = QStringLiteral("商品名称");
    static inline const QString DescCaption = QStringLiteral("商品简介");
    static inline const QString PreviewTitle = QStringLiteral("预览");
    static inline const QString SaveTitle = QStringLiteral("发布");
    static inline const QString LeaveQuestion = QStringLiteral("现在退出将丢失未保存的内容，是否确定退出？");
    static inline const QString UploadingToast = QStringLiteral("正在上传数据...");
    static inline const QString UploadSucceedToast = QStringLiteral("数据上传成功");
    static inline const QString UploadFailedAlert = QStringLiteral("数据上传失败,请稍后重试");
    static inline const QString RetryQuestion = QStringLiteral("提交失败，是否重新提交");
    static inline const QString RetryTitle = QStringLiteral("再次提交");
    static constexpr qreal kCaptionInset = 15;
    static constexpr qreal kCaptionGap = 16;
    static constexpr qreal kButtonGap = 20;
    static constexpr QRectF kButtonFrame {10, 20, 300, 45};
    static constexpr qreal kNameBoxHeight = 45;
    static constexpr qreal kDescBoxHeight = 88;
    static constexpr qreal kSpacerHeight = 20;

    explicit ProductEditBaseViewController(QObject *parent = nullptr);
    ~ProductEditBaseViewController() override;

    const std::shared_ptr<JurvanProduct> &product() const { return m_product; }
    void setProduct(const std::shared_ptr<JurvanProduct> &product) { m_product = product; }
    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    pf::CodingPtr shopRecord() const { return m_shop; }
    void setShopRecord(const pf::CodingPtr &record) { m_shop = std::dynamic_pointer_cast<JurvanShop>(record); }
    pf::CodingPtr productRecord() const { return m_product; }
    void setProductRecord(const pf::CodingPtr &record) { m_product = std::dynamic_pointer_cast<JurvanProduct>(record); }

    JurvanFlowView *flowView() const { return m_flowView; }
    // The form's views in display order; a concrete editor inserts before previewButton().
    QList<pf::View *> &subviewsInFlowView() { return m_subviewsInFlowView; }
    const QList<pf::View *> &subviewsInFlowView() const { return m_subviewsInFlowView; }
    pf::Button *previewButton() const { return m_previewButton; }
    pf::Button *saveButton() const { return m_saveButton; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }
    JVSDTextView *editingTextView() const { return m_editingTextView; }
    const std::shared_ptr<JurvanProductUploadTask> &uploadTask() const { return m_uploadTask; }
    // Once saved, this form sends nothing more.
    bool isPublished() const { return m_published; }
    RLBAttributedLabel *imageLabel() const { return m_imageLabel; }
    JVSDTextView *imageTextView() const { return m_imageTextView; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    JVSDTextView *titleTextView() const { return m_titleTextView; }
    RLBAttributedLabel *contentLabel() const { return m_contentLabel; }
    JVSDTextView *contentTextView() const { return m_contentTextView; }
    ProductEditPictures *pictures() const { return m_pictures; }
    const QList<pf::CodingPtr> &selectedDraftImages() const;

    // Hooks of the concrete editors: call the base first.
    virtual void loadProduct(const JurvanProduct &product);
    virtual std::shared_ptr<JurvanProductDraft> constructProductDraft() const;
    // Alerts the first failing check and answers false.
    virtual bool validateProductDraft(const JurvanProductDraft &draft);
    // A fresh draft from the form, unchecked, on its way (also the retry).
    void startUploadData();
    virtual void saveButtonTapped();
    void previewButtonTapped();
    void navigationLeftButtonTapped() override;
    void popBack();

    // Places views before the preview button (at the end when the buttons are not there yet).
    void insertViewsBeforePreviewButton(const QList<pf::View *> &views);
    void insertViewsAfter(pf::View *anchor, const QList<pf::View *> &views);
    void removeViews(const QList<pf::View *> &views);
    void reloadFlowView();
    // The view's room in the flow changed; the views below follow.
    void viewFrameChanged(pf::View *view, const QSizeF &size);
    // Ends editing of the box being edited, so that a concrete editor formats its field.
    void endEditing();

    // Builders the sections use.
    RLBAttributedLabel *sectionTitleWithText(const QString &text, const QString &hintText);
    static AttributedText attributedStringWithText(const QString &text, const QString &hintText);
    JVSDTextView *textViewWithPlaceHolderText(const QString &placeholder, const QSizeF &size);
    pf::Button *buttonWithFrame(const QRectF &frame, const QColor &titleColor, const QString &title);
    pf::Button *buttonWithFillColor(const QRectF &frame, const QColor &fillColor, const QString &title);

    qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) override;
    pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) override;
    std::optional<QSizeF> contentSizeOfFlowView(JurvanFlowView *flowView) override;

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    bool jurvanTextViewDidReachLimitedLength(JVSDTextView *textView) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;
    void fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &frame) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Results of the running task; overriders call the base first.
    virtual void uploadImageFailed(const pf::Notification &notification);
    virtual void uploadProductFailed(const pf::Notification &notification);
    virtual void uploadProductSucceed(const pf::Notification &notification);
    void alertFailed();
    void showToast(const QString &text, float seconds);

private:
    void loadForm();
    void loadPictureSection();
    void loadTextSections();
    void loadButtons();
    void loadFlowView();
    void resetTextViewPosition(JVSDTextView *textView);
    void viewTapped();
    void watchTask();
    void finishTask();
    void updateSaveButton();

    std::shared_ptr<JurvanProduct> m_product;
    std::shared_ptr<JurvanShop> m_shop;
    std::shared_ptr<JurvanProductUploadTask> m_uploadTask;
    UploadTaskWatch m_taskWatch{this};
    bool m_published = false;
    QList<pf::View *> m_subviewsInFlowView;
    QPointer<JurvanFlowView> m_flowView;
    QPointer<pf::Button> m_previewButton;
    QPointer<pf::Button> m_saveButton;
    QPointer<pf::TapGestureRecognizer> m_tap;
    QPointer<JVSDTextView> m_editingTextView;
    QPointer<RLBAttributedLabel> m_imageLabel;
    QPointer<JVSDTextView> m_imageTextView;
    QPointer<RLBAttributedLabel> m_titleLabel;
    QPointer<JVSDTextView> m_titleTextView;
    QPointer<RLBAttributedLabel> m_contentLabel;
    QPointer<JVSDTextView> m_contentTextView;
    ProductEditPictures *m_pictures;
    KeyboardFollower m_keyboard;
};
