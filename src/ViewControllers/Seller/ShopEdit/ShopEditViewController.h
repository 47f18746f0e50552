/*
 * Declares the controller behind the shop form: its view pointers, the values chosen outside text
 * fields, and the hooks for text input, pickers, scrolling and keyboard. The section loaders build
 * the views, while the column, picture and gallery helpers are kept as separate objects beside
 * them. The default values reach the form through defaultsArrived and fillFromDefaults. Going the
 * other way, formDraft turns the form into a draft, dataValidate judges a shop record, and
 * pushPreview takes the draft onward. Because the draft is made from the form as it stands, a
 * draft taken earlier does not follow later typing.
 */
#pragma once

#include "Core/API/Commerce/ShopDefaults.h"
#include "Core/Model/GeoCoordinate.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Sheets/JurvanPSHoursView.h"
#include "UICommon/Sheets/JurvanPickerSelectionViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

// These types appear below just as pointers, references or shared_ptr, so their names are enough
// here. A source file that touches their members must include their headers itself.
class CouponFormPictures;
class JurvanClip;
class JurvanFormContact;
class JurvanFormField;
struct JurvanFormDraft;
class JurvanShop;
class ReplyVerdict;
class ShopEditColumnChoice;
class ShopEditPicture;

// The one screen on which a merchant creates a shop or changes one: a scrolling form of column,
// name, picture, introduction, gallery, address, map position, contact, phone and business
// hours, shown once "order/defaults" has answered. Nothing but the defaults is sent from here:
// "预览" checks the form and hands a shop draft to the preview ("ShopPreviewViewController", by
// name), which publishes it. Openers set flowType (3, 12, 32 create; 20 edits), updatingForm
// (the shop to edit), postClip (their column) and tagId before it is shown.
class ShopEditViewController : public JurvanScrollViewController, public JurvanPickerSelectionViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(int flowType READ flowType WRITE setFlowType)
    Q_PROPERTY(pf::CodingPtr updatingForm READ updatingFormRecord WRITE setUpdatingFormRecord)
    Q_PROPERTY(pf::CodingPtr postClip READ postClipRecord WRITE setPostClipRecord)
    Q_PROPERTY(QString tagId READ tagId WRITE setTagId)

public:
    // Screens are named by string, so this header needs no include of either class. The string
    // must equal the class name that ShopPreviewViewController.cpp registers; renaming the class
    // there without changing this text breaks the link, and the compiler will not notice.
    static inline const QString PreviewClassName = QStringLiteral("ShopPreviewViewController");
    static inline const QString MapPickerClassName = QStringLiteral("JVMapSelectionViewController");
    static inline const QString LoadingToast = FetchTexts::Busy;
    static inline const QString LoadFailedToast = FetchTexts::Failed;
    static inline const QString MessageSwitchText = QStringLiteral("允许用户通过应用内私信联系");
    static constexpr qreal kFieldHeight = 45;
    static constexpr qreal kSectionTitleHeight = 38;
    static constexpr qreal kPictureBoxHeight = 88;
    static constexpr qreal kIntroductionHeight = 100;
    // 91 equals two rows of kFieldHeight plus 1 (45 + 45 + 1), but it is written as a number of
    // its own. Changing kFieldHeight therefore leaves this value as it was.
    static constexpr qreal kContactBoxHeight = 91;
    static constexpr qreal kButtonGap = 16;
    static constexpr qreal kBottomGap = 30;

    explicit ShopEditViewController(QObject *parent = nullptr);
    ~ShopEditViewController() override;

    int flowType() const { return m_flowType; }
    // Stores the number and does nothing else: no view is rebuilt and no title is changed by it. A
    // call made after the form is built cannot alter what was already laid out from the old value.
    void setFlowType(int flowType) { m_flowType = flowType; }
    // The typed getter is for C++ callers that know JurvanShop. The property of the same name goes
    // through the two record functions with pf::CodingPtr instead, so it can be set by name
    // without that type. postClip has the same pair.
    const std::shared_ptr<JurvanShop> &updatingForm() const { return m_updatingForm; }
    pf::CodingPtr updatingFormRecord() const;
    void setUpdatingFormRecord(const pf::CodingPtr &record);
    const std::shared_ptr<JurvanClip> &postClip() const { return m_postClip; }
    pf::CodingPtr postClipRecord() const;
    void setPostClipRecord(const pf::CodingPtr &record);
    const QString &tagId() const { return m_tagId; }
    void setTagId(const QString &tagId) { m_tagId = tagId; }

    bool isEditing() const;
    const QList<std::shared_ptr<JurvanFormField>> &defaultFields() const { return m_defaultFields; }
    // An empty optional means that no position is held, which keeps that case apart from a real
    // coordinate of 0, 0. Test it before reading the value.
    const std::optional<GeoCoordinate> &selectedLocation() const { return m_selectedLocation; }
    ShopEditColumnChoice *columns() const { return m_columns; }
    ShopEditPicture *picture() const { return m_picture; }
    CouponFormPictures *gallery() const { return m_gallery; }
    void setShopDraftImages(const QList<pf::CodingPtr> &pictures);

    // The view getters that read a QPointer member return null before the view is made and again
    // after it is destroyed. Check the result on each use and do not store it as a plain pointer.
    JVSDTextView *columnTextView() const { return m_columnTextView; }
    JVSDTextView *columnTagTextView() const { return m_columnTagTextView; }
    pf::Label *publishColumnLabel() const { return m_publishColumnLabel; }
    JurvanAttributedHeaderFooterView *titleHeaderView() const { return m_titleHeaderView; }
    JVSDTextView *titleTextView() const { return m_titleTextView; }
    JVSDTextView *imageTextView() const { return m_imageTextView; }
    JVSDTextView *contentTextView() const { return m_contentTextView; }
    JVSDTextView *detailImageTextView() const { return m_detailImageTextView; }
    PagingGridView *detailImageGridView() const;
    JVSDTextView *contactAddressTextView() const { return m_contactAddressTextView; }
    JVSDTextView *contactAddressLocationTextView() const { return m_contactAddressLocationTextView; }
    // Returns m_contactBox, the view whose height growContactBox is there to change, and not the
    // name field itself, which is contactNameTextView.
    pf::View *contactNameContainerView() const { return m_contactBox; }
    JVSDTextView *contactNameTextView() const { return m_contactNameTextView; }
    pf::Switch *msgSwitcher() const { return m_msgSwitcher; }
    JVSDTextView *contactTelTextView() const { return m_contactTelTextView; }
    JurvanPSHoursView *shopTimeView() const { return m_shopTimeView; }
    pf::Button *nextButton() const { return m_nextButton; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }

    // Takes an optional, so a caller may pass "no position" as well as a coordinate.
    void loadLocation(const std::optional<GeoCoordinate> &location);
    void selectUserLocation();
    void mapSelectionViewDidSelectLocation(const pf::Notification &notification);

    // The shop and its draft as the form stands; made anew on every call.
    std::shared_ptr<JurvanFormDraft> formDraft() const;
    std::shared_ptr<JurvanFormContact> getContact() const;
    // Shows the first failure and answers false.
    bool dataValidate(const JurvanShop &record) const;
    void nextButtonTapped();

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame) override;
    void jurvanTextViewDidMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void pickerSelectionViewWillBeginPicking(JurvanPickerSelectionView *sheet) override;
    void pickerSelectionViewWillEndPicking(JurvanPickerSelectionView *sheet) override;
    void pickerSelectionViewWillChangeSize(JurvanPickerSelectionView *sheet, const QSizeF &size) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void navigationLeftButtonTapped() override;
    void viewTapped();

protected:
    // The empty body replaces the base class's version, so whatever that would place on the right
    // of the bar is not made for this screen.
    void loadNavigationRightButton() override {}
    void loadScrollView() override;
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // Sections, each appending its views to the form in order.
    void loadColumnSection();
    void loadPublishLine();
    void loadTitleSection();
    void loadImageSection();
    void loadContentSection();
    void loadDetailImageSection();
    void loadAddressSection();
    void loadLocationSection();
    void loadContactInfoSection();
    void loadShopTimeSection();
    void loadNextButton();
    void addSectionTitle(const QString &title);
    JVSDTextView *addField(qreal height, const QString &placeholder);
    // "店铺名" with the name's length against its limit.
    static AttributedText titleCountText(qsizetype count);

    void loadDefaults();
    // The defaults may be empty, and the verdict comes along in either case. fillFromDefaults
    // takes a plain reference, so the optional has to be tested before its value is passed on.
    void defaultsArrived(const std::optional<ShopDefaults> &defaults, const ReplyVerdict &verdict);
    void fillFromDefaults(const ShopDefaults &defaults);
    void loadColumnState();
    void loadContact(const JurvanFormContact &contact);
    void reloadColumnTexts();
    void reloadImageTextView();
    // The argument is a change in height, not the new height, so a repeated call is not the same
    // as a single one.
    void growContactBox(qreal delta);
    void endEditing();
    // The draft travels as a shared pointer. ShopPreviewPublisher writes the id of an uploaded
    // picture into the shop of the draft it holds, so whoever shares that draft sees the id too.
    void pushPreview(const std::shared_ptr<JurvanFormDraft> &draft);

    // 0 is none of the values openers set. ShopPreviewPublisher::isCreationFlow(0) is false, so
    // passing this value on unchanged would count as an update and not as a new shop.
    int m_flowType = 0;
    std::shared_ptr<JurvanShop> m_updatingForm;
    std::shared_ptr<JurvanClip> m_postClip;
    QString m_tagId;
    QList<std::shared_ptr<JurvanFormField>> m_defaultFields;
    // Held here because a coordinate has no text field of its own to be read back from.
    std::optional<GeoCoordinate> m_selectedLocation;
    // The room the form makes for the keyboard is given back even once the field was let go (a
    // tap on the form forgets it first).
    KeyboardFollower m_keyboard;

    // This pointer and m_gallery have no initial value here, unlike m_picture, so a constructor
    // has to set both before anything reads them.
    ShopEditColumnChoice *m_columns;
    CouponFormPictures *m_gallery;
    ShopEditPicture *m_picture = nullptr;
    // QPointer does not own the view; it turns null by itself when the view is deleted. These
    // members therefore never keep a view alive, and code that runs late, such as a reply or a
    // notification, can test them instead of touching a dead view.
    QPointer<JVSDTextView> m_columnTextView;
    QPointer<JVSDTextView> m_columnTagTextView;
    QPointer<pf::Label> m_publishColumnLabel;
    QPointer<JurvanAttributedHeaderFooterView> m_titleHeaderView;
    QPointer<JVSDTextView> m_titleTextView;
    QPointer<JVSDTextView> m_imageTextView;
    QPointer<JVSDTextView> m_contentTextView;
    QPointer<JVSDTextView> m_detailImageTextView;
    QPointer<JVSDTextView> m_contactAddressTextView;
    QPointer<JVSDTextView> m_contactAddressLocationTextView;
    QPointer<pf::View> m_contactBox;
    QPointer<JVSDTextView> m_contactNameTextView;
    QPointer<pf::View> m_contactLine;
    QPointer<pf::Label> m_msgLabel;
    QPointer<pf::Switch> m_msgSwitcher;
    QPointer<JVSDTextView> m_contactTelTextView;
    QPointer<JurvanPSHoursView> m_shopTimeView;
    QPointer<pf::Button> m_nextButton;
    QPointer<pf::TapGestureRecognizer> m_tap;
    // Null means no field is remembered at the moment, so code reacting to the keyboard or a
    // picker has to allow for that.
    QPointer<JVSDTextView> m_editingTextView;
    QPointer<JurvanPickerSelectionView> m_pickingSelectionView;
};
