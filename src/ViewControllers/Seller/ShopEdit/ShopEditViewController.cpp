/*
 * Builds the form that creates or edits a shop and turns it into a draft for the preview screen.
 * The sections are stacked while the scroll view is hidden, viewDidLoad asks for the defaults, and
 * the reply fills the fields, reveals the form and sets the column. From then on the widgets, the
 * column choice, the gallery and the chosen location hold the input, and formDraft collects it
 * when the preview button is tapped. The field being edited and the open hours sheet share one tap
 * recogniser, which has to stay enabled while either is active.
 */
#include "ViewControllers/Seller/ShopEdit/ShopEditViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Device/Location.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Sheets/JurvanPSHoursView.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditColumnChoice.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditPicture.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditRules.h"
#include "ViewControllers/Shared/FormPictures/CouponFormPictures.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(ShopEditViewController)

namespace {

constexpr double kResizeSeconds = 0.25;
constexpr QPointF kGridOrigin {18, 15};
// Room above and below the grid together: it starts 15 down, so 30 more than its height leaves 15
// under it.
constexpr qreal kGridMargin = 30;
constexpr qreal kTextInsetX = 15;
constexpr qreal kSwitchMargin = 5;
constexpr qreal kPublishLineTop = 10;
constexpr QSizeF kDisclosureSize {11, 17};
constexpr qreal kDisclosureMargin = 10;
constexpr qreal kButtonX = 10;
constexpr qreal kButtonWidth = 300;
// Written to a new shop's record, and to an update that has no shop to copy the type from.
constexpr qint32 kShopType = 2;
const QColor kPreviewButtonColor(0x34, 0x98, 0xDB);

} // namespace

ShopEditViewController::ShopEditViewController(QObject *parent)
    : JurvanScrollViewController(QString(), parent),
      m_columns(new ShopEditColumnChoice(this, [this] { reloadColumnTexts(); })),
      m_gallery(new CouponFormPictures(this, [this] { endEditing(); }, [this] {
          // setShopDraftImages can change the gallery before the view is loaded, when there is no
          // box to lay out yet. loadDetailImageSection does the first layout later.
          if (isViewLoaded())
              reloadImageTextView();
      }))
{
    setLeftNaviButtonType(JVNavigationBar::Back);
    m_keyboard.setInsetView([this] { return scrollView(); });
    // The field is read each time the lambda runs, so the answer follows the editing from one
    // field to the next.
    m_keyboard.setEditedRect([this] { return KeyboardFollower::editedCaret(m_editingTextView, scrollView()); },
                             KeyboardFollower::Landing::MiddleOrTop);
}

ShopEditViewController::~ShopEditViewController()
{
    // The map observer captures this object, so a notification after its destruction would call
    // into freed memory.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

pf::CodingPtr ShopEditViewController::updatingFormRecord() const
{
    return m_updatingForm;
}

void ShopEditViewController::setUpdatingFormRecord(const pf::CodingPtr &record)
{
    // A record of another class casts to null, and the form then has no shop to edit.
    m_updatingForm = std::dynamic_pointer_cast<JurvanShop>(record);
}

pf::CodingPtr ShopEditViewController::postClipRecord() const
{
    return m_postClip;
}

void ShopEditViewController::setPostClipRecord(const pf::CodingPtr &record)
{
    // Set this before the view loads: loadScrollSubviews picks between the publish line and the
    // column rows by it, and a record of another class counts as no column.
    m_postClip = std::dynamic_pointer_cast<JurvanClip>(record);
}

// Decides the layout and the column state, while formDraft asks isCreatingFlow for the record's
// times, type and status. The two are not opposites: flow type 5 without a shop is not editing
// here, and its record still takes the update branch there.
bool ShopEditViewController::isEditing() const
{
    return ShopEditRules::isEditing(m_updatingForm != nullptr, m_flowType);
}

void ShopEditViewController::setShopDraftImages(const QList<pf::CodingPtr> &pictures)
{
    m_gallery->setPictures(pictures);
}

// Building

void ShopEditViewController::loadScrollView()
{
    JurvanScrollViewController::loadScrollView();
    pf::ScrollView *form = scrollView();
    form->setShowsVerticalScrollIndicator(false);
    form->setShowsHorizontalScrollIndicator(false);
    // Shown by defaultsArrived once the defaults are in. When the request fails the form stays
    // hidden behind the toast.
    form->setHidden(true);
    m_tap = new pf::TapGestureRecognizer(form);
    m_tap->addAction([this](pf::GestureRecognizer *) { viewTapped(); });
    // Enabled when a field begins editing or the hours sheet opens, and switched off again when
    // neither is active.
    m_tap->setEnabled(false);
    form->addGestureRecognizer(m_tap);
    // A drag waits until the tap has failed, so one touch is not taken for both.
    form->panGestureRecognizer()->requireGestureRecognizerToFail(m_tap);
}

void ShopEditViewController::loadScrollSubviews()
{
    // Comes before the sections because the tag row asks m_columns for its placeholder as it is
    // built.
    m_columns->configure(m_postClip, m_flowType);
    // One or the other is built, never both. With an opener's column the two row pointers stay
    // null, without one the publish label does, and later code tests those pointers to know which
    // layout it has.
    if (m_postClip)
        loadPublishLine();
    else
        loadColumnSection();
    loadTitleSection();
    loadImageSection();
    loadContentSection();
    loadDetailImageSection();
    loadAddressSection();
    loadLocationSection();
    loadContactInfoSection();
    loadShopTimeSection();
    loadNextButton();
    // The sections were all made at the origin; this gives them their places, in the order they
    // were added.
    rearrangeScrollView();
}

void ShopEditViewController::addSectionTitle(const QString &title)
{
    pf::View *header = headerViewWithOrigin(QPointF(), title);
    // Sets one height for the section titles, whatever height the header came with.
    QRectF frame = header->frame();
    frame.setHeight(kSectionTitleHeight);
    header->setFrame(frame);
    addCustomScrollSubview(header);
}

JVSDTextView *ShopEditViewController::addField(qreal height, const QString &placeholder)
{
    JVSDTextView *field = textViewWithOrigin(QPointF(), height, placeholder);
    addCustomScrollSubview(field);
    return field;
}

void ShopEditViewController::loadColumnSection()
{
    addSectionTitle(QStringLiteral("栏目"));
    if (isEditing()) {
        // A shop keeps its column: the row only names it, in the muted colour of a fixed value,
        // and takes no touch.
        m_columnTextView = textViewWithOrigin(QPointF(), kFieldHeight, ShopEditColumnChoice::ChooseColumnText);
        m_columnTextView->setEditable(false);
        m_columnTextView->setTextColor(skinColor(SkinPalette::c));
        m_columnTextView->setUserInteractionEnabled(false);
    } else {
        m_columnTextView = actionTextViewWithOrigin(QPointF(), ShopEditColumnChoice::ChooseColumnText,
                                                    [this](pf::Control *) {
                                                        endEditing();
                                                        m_columns->selectColumn();
                                                    });
    }
    addCustomScrollSubview(m_columnTextView);
    // The first argument is false because this section is built only without an opener's column.
    // When editing, the tag row stays null, which formDraft takes as the row not being shown.
    if (!ShopEditRules::showsTagRow(false, isEditing()))
        return;
    addSectionTitle(QStringLiteral("二级栏目:"));
    m_columnTagTextView = actionTextViewWithOrigin(QPointF(), m_columns->tagPlaceholder(), [this](pf::Control *) {
        endEditing();
        m_columns->selectColumnTag();
    });
    addCustomScrollSubview(m_columnTagTextView);
}

void ShopEditViewController::loadPublishLine()
{
    const QFont font = pf::Font::boldSystem(14);
    // Rounded up to a whole number, so a fractional font height does not cut the line short.
    const qreal lineHeight = std::ceil(QFontMetricsF(font).height());
    auto *line = new pf::View(QRectF(0, 0, scrollView()->bounds().width(), kPublishLineTop + lineHeight));
    QFont italic = font;
    italic.setItalic(true);
    auto *prefix = new pf::Label(line);
    prefix->setFont(italic);
    prefix->setTextColor(skinColor(SkinPalette::c));
    prefix->setText(QStringLiteral("发布到: "));
    prefix->setFrame(QRectF(QPointF(kTextInsetX, kPublishLineTop), prefix->sizeThatFits(QSizeF())));
    m_publishColumnLabel = new pf::Label(line);
    m_publishColumnLabel->setFont(font);
    m_publishColumnLabel->setTextColor(skinColor(SkinPalette::b));
    // The width stays 0 until viewDidLoad sets the text and fits the label to it.
    m_publishColumnLabel->setFrame(QRectF(prefix->frame().right(), kPublishLineTop, 0, lineHeight));
    addCustomScrollSubview(line);
}

void ShopEditViewController::loadTitleSection()
{
    // Kept in a member, unlike the other section titles, because its text carries the counter that
    // changes with each edit of the name.
    m_titleHeaderView = headerViewWithOrigin(QPointF(), titleCountText(0));
    addCustomScrollSubview(m_titleHeaderView);
    m_titleTextView = addField(kFieldHeight, QStringLiteral("请输入店铺名（必填）"));
}

void ShopEditViewController::loadImageSection()
{
    addSectionTitle(QStringLiteral("店铺头像"));
    m_imageTextView = addField(kPictureBoxHeight, QString());
    // The text view serves as a framed box here; the picture views are added into it as subviews.
    m_imageTextView->setEditable(false);
    m_picture = new ShopEditPicture(this, m_imageTextView, [this] { endEditing(); });
}

void ShopEditViewController::loadContentSection()
{
    addSectionTitle(QStringLiteral("店铺简介"));
    m_contentTextView = addField(kIntroductionHeight, QStringLiteral("输入简介"));
    m_contentTextView->setAcceptNewLine(true);
    m_contentTextView->adjustPlaceholderFromCaret();
}

void ShopEditViewController::loadDetailImageSection()
{
    addSectionTitle(QStringLiteral("图片详情"));
    m_detailImageTextView = addField(kFieldHeight, QString());
    m_detailImageTextView->setEditable(false);
    // Changes to the gallery made before this box existed were skipped by reloadImageTextView, so
    // pictures set earlier get their first layout here.
    reloadImageTextView();
}

void ShopEditViewController::loadAddressSection()
{
    addSectionTitle(QStringLiteral("地址"));
    m_contactAddressTextView = addField(kFieldHeight, QStringLiteral("请输入联系地址"));
    m_contactAddressTextView->setAcceptNewLine(true);
}

void ShopEditViewController::loadLocationSection()
{
    addSectionTitle(QStringLiteral("地图选位置"));
    m_contactAddressLocationTextView = addField(kFieldHeight, ShopEditRules::NoLocationText);
    m_contactAddressLocationTextView->setEditable(false);
    const QRectF row = m_contactAddressLocationTextView->bounds();
    // Placed from the right edge and centred in height: in a row 320 wide the arrow starts at 320
    // - 10 - 11 = 299.
    auto *disclosure = new pf::ImageView(
        QRectF(QPointF(row.width() - kDisclosureMargin - kDisclosureSize.width(),
                       (row.height() - kDisclosureSize.height()) / 2),
               kDisclosureSize));
    disclosure->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator")));
    m_contactAddressLocationTextView->addSubview(disclosure);
    auto *tap = new pf::TapGestureRecognizer(m_contactAddressLocationTextView);
    tap->addAction([this](pf::GestureRecognizer *) { selectUserLocation(); });
    m_contactAddressLocationTextView->addGestureRecognizer(tap);
}

void ShopEditViewController::loadContactInfoSection()
{
    addSectionTitle(QStringLiteral("联系人"));
    m_contactBox = addField(kContactBoxHeight, QString());
    // The member holds the box as a plain view, and addField made it a text view, so the cast is
    // valid here.
    static_cast<JVSDTextView *>(m_contactBox.data())->setEditable(false);
    const qreal width = m_contactBox->bounds().width();
    m_contactNameTextView = textViewWithOrigin(QPointF(), kFieldHeight, QStringLiteral("请输入联系人"));
    // The name field lies inside the box, which already draws a border and background, so its own
    // are hidden.
    m_contactNameTextView->borderImageView()->setHidden(true);
    m_contactNameTextView->backgroundView()->setHidden(true);
    m_contactBox->addSubview(m_contactNameTextView);
    m_contactLine = new pf::View(QRectF(kTextInsetX, kFieldHeight, width - kTextInsetX, 0.5), m_contactBox);
    m_contactLine->setBackgroundColor(skinColor(SkinPalette::k));
    m_msgLabel = new pf::Label(m_contactBox);
    m_msgLabel->setFont(pf::Font::system(17));
    m_msgLabel->setTextColor(skinColor(SkinPalette::a));
    m_msgLabel->setText(MessageSwitchText);
    const QSizeF labelSize = m_msgLabel->sizeThatFits(QSizeF());
    // The height left under the name's row; the message label is centred in it, and the switch
    // then takes the label's middle line.
    const qreal band = kContactBoxHeight - kFieldHeight;
    m_msgLabel->setFrame(QRectF(QPointF(kTextInsetX, kFieldHeight + (band - labelSize.height()) / 2), labelSize));
    m_msgSwitcher = new pf::Switch(m_contactBox);
    const QSizeF switchSize = m_msgSwitcher->frame().size();
    m_msgSwitcher->setFrame(QRectF(QPointF(width - kSwitchMargin - switchSize.width(),
                                           m_msgLabel->frame().center().y() - switchSize.height() / 2),
                                   switchSize));
    // Editing keeps the merchant's own choice; a new shop starts open to messages.
    m_msgSwitcher->setOn(m_updatingForm ? m_updatingForm->msg : true);
    addSectionTitle(QStringLiteral("联系电话"));
    m_contactTelTextView = addField(kFieldHeight, QStringLiteral("请输入联系电话"));
    m_contactTelTextView->setKeyboardType(pf::KeyboardType::PhonePad);
}

void ShopEditViewController::loadShopTimeSection()
{
    // Each time falls back by itself: a shop with an opening time but no closing time shows its
    // own opening time and the default end.
    auto orDefault = [](const QString &time, const QString &fallback) { return time.isEmpty() ? fallback : time; };
    const QString starts = m_updatingForm ? orDefault(m_updatingForm->openTime, JurvanPSHoursView::DefaultStarts)
                                          : JurvanPSHoursView::DefaultStarts;
    const QString ends = m_updatingForm ? orDefault(m_updatingForm->closeTime, JurvanPSHoursView::DefaultEnds)
                                        : JurvanPSHoursView::DefaultEnds;
    m_shopTimeView = new JurvanPSHoursView(starts, ends);
    const qreal width = scrollView()->bounds().width();
    // The hours view decides its own height for the form's width, rounded up so that its last row
    // is not cut.
    m_shopTimeView->setFrame(QRectF(0, 0, width, std::ceil(m_shopTimeView->sizeThatFits(QSizeF(width, 0)).height())));
    m_shopTimeView->setDelegate(this);
    m_shopTimeView->setBackgroundColor(scrollView()->backgroundColor());
    addCustomScrollSubview(m_shopTimeView);
}

void ShopEditViewController::loadNextButton()
{
    loadHeaderViewWithHeight(kButtonGap);
    m_nextButton = new pf::Button(QRectF(kButtonX, 0, kButtonWidth, kFieldHeight));
    m_nextButton->setTitle(QStringLiteral("预览"));
    m_nextButton->setTitleColor(Qt::white);
    m_nextButton->titleLabel()->setFont(pf::Font::boldSystem(17));
    m_nextButton->setBackgroundImage(JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(
        QRectF(0, 0, kButtonWidth, kFieldHeight), Qt::transparent, kPreviewButtonColor, kFieldHeight / 2,
        ImageCornerStyle::Default));
    m_nextButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { nextButtonTapped(); });
    addCustomScrollSubview(m_nextButton);
    loadHeaderViewWithHeight(kBottomGap);
}

// Loading

void ShopEditViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    if (m_postClip) {
        m_columns->setSelectedClip(m_postClip);
        // loadColumnState reads lastFormClip when the reply arrives, so the opener's column is
        // stored under that before the request goes out.
        JurvanSDLibraryAccount::saveLastFormClip(m_postClip);
    }
    if (m_publishColumnLabel && m_postClip) {
        m_publishColumnLabel->setText(ShopEditRules::publishLineText(*m_postClip, m_tagId));
        m_publishColumnLabel->sizeToFit();
    }
    loadDefaults();
}

void ShopEditViewController::loadDefaults()
{
    JVSDUtilitiesToast::showToastInView(view(), LoadingToast, JVSDUtilitiesToast::kGravityCenter);
    // The reply can come after the form is gone, so the block holds a guarded pointer and does
    // nothing once it is null.
    QPointer<ShopEditViewController> self(this);
    // Kept as the active operation so that the back button can cancel it.
    setActiveOperation(JurvanSDLibraryShops::getShopContactWithCompletionBlock(
        ReplyReading::handing(&ShopDefaults::ofReply,
                              [self](const std::optional<ShopDefaults> &defaults, const ReplyVerdict &verdict) {
                                  if (self)
                                      self->defaultsArrived(defaults, verdict);
                              })));
}

void ShopEditViewController::defaultsArrived(const std::optional<ShopDefaults> &defaults, const ReplyVerdict &verdict)
{
    // A cancelled request comes from leaving the form, so the toast and the fields are left alone.
    if (verdict.error() && verdict.error()->code() == WelmURLError::Cancelled)
        return;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (defaults) {
        fillFromDefaults(*defaults);
        scrollView()->setHidden(false);
    } else {
        JVSDUtilitiesToast::showToastInView(view(), LoadFailedToast, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    }
    // Runs after a failure too, since the column comes from the account or the shop and not from
    // the defaults.
    loadColumnState();
    rearrangeScrollView();
}

void ShopEditViewController::fillFromDefaults(const ShopDefaults &defaults)
{
    // Stored for both a new and an edited shop, as formDraft copies these fields into the record
    // in either case.
    m_defaultFields.append(defaults.fields);
    if (m_updatingForm) {
        const JurvanShop &shop = *m_updatingForm;
        m_titleTextView->setText(shop.title);
        // The counter counts the name shown, not only what is typed into it.
        m_titleHeaderView->setAttributedText(titleCountText(shop.title.size()));
        m_contentTextView->setText(shop.memo);
        if (shop.owner)
            loadContact(*shop.owner);
        loadLocation(ShopEditRules::locationOfShop(shop));
        // With an empty id the add button stays, and nextButtonTapped then asks for a picture.
        if (!shop.imageId.isEmpty())
            m_picture->setContentImageURL(shop.imageId);
        m_gallery->setPictures(QList<pf::CodingPtr>(shop.pics.cbegin(), shop.pics.cend()));
        // The default contact is for a new shop. An edited shop without an owner keeps the contact
        // fields blank and does not take the defaults.
        return;
    }
    if (const auto &contact = defaults.contact) {
        loadContact(*contact);
        loadLocation(ShopEditRules::regionCentreOf(contact.get()));
    }
}

void ShopEditViewController::loadColumnState()
{
    if (!isEditing()) {
        // The setters only store their values, so the reload has to come after both of them.
        m_columns->setSelectedClip(JurvanSDLibraryAccount::lastFormClip());
        m_columns->setSelectedTag(nullptr);
        m_columns->reloadColumnTagTextViewTexts();
        return;
    }
    // A stand-alone column with just the shop's id and name. It has no tags of its own, so the
    // shop itself is handed to the reload below.
    auto column = std::make_shared<JurvanClip>();
    column->clipId = m_updatingForm ? m_updatingForm->clipId : QString();
    column->name = m_updatingForm ? m_updatingForm->clipName : QString();
    m_columns->setSelectedClip(column);
    // A blank tag replaces any earlier choice; its empty name makes the publish label below show
    // the column's name alone.
    m_columns->setSelectedTag(std::make_shared<JurvanClipTag>());
    if (m_updatingForm)
        m_columns->reloadColumnTagTextViewTextsWithForm(*m_updatingForm);
    // Present only under an opener's column. A column "A" with a tag "B" reads "A/B". The label is
    // fitted again because its width was set for the text before.
    if (m_publishColumnLabel) {
        const auto &tag = m_columns->selectedTag();
        m_publishColumnLabel->setText(tag && !tag->name.isEmpty() ? QStringLiteral("%1/%2").arg(column->name, tag->name)
                                                                  : column->name);
        m_publishColumnLabel->sizeToFit();
    }
}

void ShopEditViewController::loadContact(const JurvanFormContact &contact)
{
    m_contactTelTextView->setText(contact.tel);
    m_contactNameTextView->setText(contact.name);
    m_contactAddressTextView->setText(contact.address);
}

void ShopEditViewController::reloadColumnTexts()
{
    // Both rows are missing under an opener's column, and the tag row is missing when editing, so
    // each is tested by itself.
    if (m_columnTextView) {
        const auto &clip = m_columns->selectedClip();
        m_columnTextView->setText(clip ? clip->name : QString());
    }
    if (m_columnTagTextView) {
        const auto &tag = m_columns->selectedTag();
        // The placeholder depends on the chosen column, so it is set again along with the text. A
        // null tag gives empty text, which lets the placeholder show.
        m_columnTagTextView->placeHolderLable()->setText(m_columns->tagPlaceholder());
        m_columnTagTextView->placeHolderLable()->sizeToFit();
        m_columnTagTextView->setText(tag ? tag->name : QString());
    }
}

// Pictures

PagingGridView *ShopEditViewController::detailImageGridView() const
{
    return m_gallery->gridView();
}

void ShopEditViewController::reloadImageTextView()
{
    if (!m_detailImageTextView)
        return;
    // The grid is laid out first because the box takes its height from it: a grid 130 high gives a
    // box of 160. The rows below then have to be stacked again.
    m_gallery->layoutGrid(m_detailImageTextView, kGridOrigin);
    QRectF frame = m_detailImageTextView->frame();
    frame.setHeight(m_gallery->gridSize().height() + kGridMargin);
    m_detailImageTextView->setFrame(frame);
    rearrangeScrollView();
}

// Location

void ShopEditViewController::loadLocation(const std::optional<GeoCoordinate> &location)
{
    // Stored before the row is tested, so formDraft has the position even when there is no row to
    // show it.
    m_selectedLocation = location;
    if (!m_contactAddressLocationTextView)
        return;
    pf::Label *placeholder = m_contactAddressLocationTextView->placeHolderLable();
    // The position is shown through the placeholder label, so the row's own text stays empty.
    placeholder->setText(ShopEditRules::locationText(location));
    placeholder->sizeToFit();
    m_contactAddressLocationTextView->adjustPlaceholderFromCaret();
}

void ShopEditViewController::selectUserLocation()
{
    endEditing();
    auto picker = ScreenByName::make(MapPickerClassName);
    if (!picker || !navigationController()) {
        JVSDUtilitiesToast::showUnavailableInView(view());
        return;
    }
    auto &center = pf::NotificationCenter::defaultCenter();
    // Drops an observer left from an earlier visit that ended without a pick; otherwise one pick
    // would be handled twice.
    center.removeObserver(this, JVMapSelectionViewControllerDidSelectCenterLocationNotification);
    center.addObserver(this, JVMapSelectionViewControllerDidSelectCenterLocationNotification,
                       [this](const pf::Notification &n) { mapSelectionViewDidSelectLocation(n); });
    // Without a position the map gets no starting centre from the form.
    if (m_selectedLocation) {
        pf::Location start;
        start.latitude = m_selectedLocation->latitude;
        start.longitude = m_selectedLocation->longitude;
        ScreenByName::set(picker.get(), "centerLocation", QVariant::fromValue(start));
    }
    // release hands the screen over to the navigation controller; until this line the local
    // pointer owns it and frees it on an early return.
    navigationController()->pushViewController(picker.release(), true);
}

void ShopEditViewController::mapSelectionViewDidSelectLocation(const pf::Notification &notification)
{
    // One pick for each visit: the next tap on the row registers again.
    pf::NotificationCenter::defaultCenter().removeObserver(this,
                                                           JVMapSelectionViewControllerDidSelectCenterLocationNotification);
    // A notification without a location leaves the earlier position and its text as they were.
    if (!notification.object().canConvert<pf::Location>())
        return;
    const auto picked = notification.object().value<pf::Location>();
    loadLocation(GeoCoordinate {picked.latitude, picked.longitude});
}

// Draft and hand-off

std::shared_ptr<JurvanFormContact> ShopEditViewController::getContact() const
{
    auto contact = std::make_shared<JurvanFormContact>();
    contact->tel = m_contactTelTextView ? m_contactTelTextView->text() : QString();
    contact->name = m_contactNameTextView ? m_contactNameTextView->text() : QString();
    contact->address = m_contactAddressTextView ? m_contactAddressTextView->text() : QString();
    return contact;
}

// Makes a new record on every call and leaves m_updatingForm untouched, so coming back from the
// preview and changing a field starts from the form again. The widgets are tested for null because
// they exist only after the view has loaded.
std::shared_ptr<JurvanFormDraft> ShopEditViewController::formDraft() const
{
    auto record = std::make_shared<JurvanShop>();
    const JurvanShop *edited = m_updatingForm.get();
    // An empty form id marks a record that has no shop behind it.
    record->formId = edited ? edited->formId : QString();
    record->title = m_titleTextView ? m_titleTextView->text() : QString();
    record->memo = m_contentTextView ? m_contentTextView->text() : QString();
    record->fields = m_defaultFields;
    record->owner = getContact();
    record->owner->user = JurvanSDLibraryAccount::getCurrentUser();
    // With no position both coordinates stay unset.
    if (m_selectedLocation) {
        record->lat = ShopEditRules::coordinateText(m_selectedLocation->latitude);
        record->lng = ShopEditRules::coordinateText(m_selectedLocation->longitude);
    }
    if (const auto &clip = m_columns->selectedClip()) {
        record->clipId = clip->clipId;
        record->clipName = clip->name;
    }
    // Whether the tag row exists stands for whether it is shown. Under an opener's column or when
    // editing it is null, and the opener's m_tagId is used.
    record->tagId = ShopEditRules::recordTagId(m_columnTagTextView != nullptr, m_columns->selectedTag().get(), m_tagId);
    if (ShopEditRules::isCreatingFlow(m_flowType)) {
        record->createTime = pf::Clock::now();
        record->type = kShopType;
    } else {
        // An update keeps the shop's creation time, type and status and stamps only the update
        // time; without a shop it gets an empty creation time, type 2 and status 0.
        record->createTime = edited ? edited->createTime : QDateTime();
        record->updateTime = pf::Clock::now();
        record->type = edited ? edited->type : kShopType;
        record->status = edited ? edited->status : 0;
    }
    record->openTime = m_shopTimeView ? m_shopTimeView->starts() : QString();
    record->closeTime = m_shopTimeView ? m_shopTimeView->ends() : QString();
    record->msg = m_msgSwitcher && m_msgSwitcher->isOn();

    auto draft = std::make_shared<JurvanFormDraft>();
    draft->virtualForm = record;
    draft->pics = m_gallery->pictures();
    const QImage picked = m_picture ? m_picture->pickedImage() : QImage();
    // A picked picture travels as a draft image and leaves imageId unset. Otherwise the shop's own
    // picture is named by its id.
    if (!picked.isNull())
        draft->formDraftImage = JurvanDraftImage::withOriginImage(picked);
    else if (m_picture)
        record->imageId = m_picture->serverImageId();
    return draft;
}

bool ShopEditViewController::dataValidate(const JurvanShop &record) const
{
    // One alert at a time: the first failing check speaks, and the next one shows after that field
    // is mended and the button tapped again.
    if (const auto alert = ShopEditRules::firstAlert(record)) {
        JVSDUtilitiesAlerts::alertErrorMessage(*alert);
        return false;
    }
    return true;
}

void ShopEditViewController::nextButtonTapped()
{
    // Closes the keyboard before an alert or the preview comes up.
    endEditing();
    // Checked here because the record's rules do not look at the picture. The shop's own picture
    // passes too, since its view took the add button's place.
    if (!m_picture || m_picture->showsAddButton()) {
        JVSDUtilitiesAlerts::alertErrorMessage(ShopEditRules::NoPictureAlert);
        return;
    }
    const auto draft = formDraft();
    if (dataValidate(*draft->virtualForm))
        pushPreview(draft);
}

void ShopEditViewController::pushPreview(const std::shared_ptr<JurvanFormDraft> &draft)
{
    auto preview = ScreenByName::make(PreviewClassName);
    if (!preview || !navigationController()) {
        JVSDUtilitiesToast::showUnavailableInView(view());
        return;
    }
    // Both properties are set by name before the push, so the preview has them by the time it is
    // shown.
    ScreenByName::set(preview.get(), "formDraft", QVariant::fromValue(draft));
    ScreenByName::set(preview.get(), "flowType", m_flowType);
    navigationController()->pushViewController(preview.release(), true);
}

void ShopEditViewController::navigationLeftButtonTapped()
{
    // Cancelling ends the defaults request with the Cancelled code, which defaultsArrived ignores.
    if (const auto operation = activeOperation())
        operation->cancel();
    JurvanScrollViewController::navigationLeftButtonTapped();
}

// Editing and the keyboard

bool ShopEditViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    // Has to be worked out before the member is overwritten, as it compares the old field with the
    // new one.
    const bool switching = m_editingTextView && m_editingTextView != textView;
    m_editingTextView = textView;
    m_tap->setEnabled(true);
    if (switching && m_keyboard.keyboardRect().isValid()) {
        // Both edges are brought into the scroll view's coordinates before they are compared. A
        // field ending at 420 with the keyboard's top at 380 gives 40, and the form scrolls by
        // that; a field clear of the keyboard gives 0 or less and nothing moves.
        const QRectF keyboard = scrollView()->convertRectFrom(m_keyboard.keyboardRect(), nullptr);
        const qreal below = textView->convertRectTo(textView->bounds(), scrollView()).bottom() - keyboard.top();
        if (below > 0)
            scrollView()->setContentOffset(scrollView()->contentOffset() + QPointF(0, below));
    }
    return true;
}

void ShopEditViewController::jurvanTextViewDidReturn(JVSDTextView *)
{
    endEditing();
}

void ShopEditViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // When the editing passes from one field to another, the new field may already be stored here.
    // The old field's end must then neither clear it nor switch the tap off.
    if (textView == m_editingTextView) {
        m_editingTextView = nullptr;
        m_tap->setEnabled(false);
    }
}

void ShopEditViewController::endEditing()
{
    if (m_editingTextView)
        m_editingTextView->resignFirstResponder();
    m_editingTextView = nullptr;
    // The tap stays on while the hours sheet is open, because a tap outside still has to close it.
    if (m_tap)
        m_tap->setEnabled(m_pickingSelectionView != nullptr);
}

void ShopEditViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    if (textView != m_titleTextView || !m_titleHeaderView)
        return;
    // Counted by size, as in firstAlert, so the counter and the limit agree on what 20 means.
    m_titleHeaderView->setAttributedText(titleCountText(textView->text().size()));
}

AttributedText ShopEditViewController::titleCountText(qsizetype count)
{
    return JVSDUtilitiesCountTexts::attributedTextWithTitle(QStringLiteral("店铺名"), quint64(count),
                                                            ShopEditRules::kTitleLimit);
}

bool ShopEditViewController::jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame)
{
    if (textView != m_contactNameTextView)
        return true;
    // The name grows inside its box: the box takes the height instead.
    growContactBox(frame.height() - textView->frame().height());
    // Refusing the frame keeps the field from applying it itself; growContactBox has already set
    // the new height.
    return false;
}

// Passes a change of the name's height on to the whole contact box. A name going from 44 to 64
// gives a delta of 20: the field and the box grow by 20, and the line, label and switch under the
// name move down by 20. A negative delta shrinks the box in the same way.
void ShopEditViewController::growContactBox(qreal delta)
{
    // A change of zero would only restack the form for nothing.
    if (!m_contactBox || qFuzzyIsNull(delta))
        return;
    QRectF name = m_contactNameTextView->frame();
    name.setHeight(name.height() + delta);
    m_contactNameTextView->setFrame(name);
    QRectF box = m_contactBox->frame();
    box.setHeight(box.height() + delta);
    m_contactBox->setFrame(box);
    for (pf::View *below : {m_contactLine.data(), static_cast<pf::View *>(m_msgLabel.data()),
                            static_cast<pf::View *>(m_msgSwitcher.data())})
        below->setFrame(below->frame().translated(0, delta));
    // The rows after the box are placed again from its new bottom edge.
    rearrangeAfterSubview(m_contactBox, QPointF(0, box.bottom()));
}

void ShopEditViewController::jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &, double)
{
    // A field that took a new frame has changed the room it needs, so the whole form is stacked
    // again.
    rearrangeScrollView();
}

void ShopEditViewController::pickerSelectionViewWillBeginPicking(JurvanPickerSelectionView *sheet)
{
    m_pickingSelectionView = sheet;
    // Lets a tap outside the sheet reach viewTapped, which closes it.
    m_tap->setEnabled(true);
}

void ShopEditViewController::pickerSelectionViewWillEndPicking(JurvanPickerSelectionView *sheet)
{
    // Another sheet's end does not clear the one now open.
    if (sheet == m_pickingSelectionView)
        m_pickingSelectionView = nullptr;
    // A field may still be editing after the sheet closes, and it needs the tap to end.
    m_tap->setEnabled(m_editingTextView != nullptr);
}

void ShopEditViewController::pickerSelectionViewWillChangeSize(JurvanPickerSelectionView *sheet, const QSizeF &size)
{
    if (!isViewLoaded() || !sheet || sheet != m_shopTimeView)
        return;
    // Measured before the animation against the sheet's present height: from 100 to 300 gives 200,
    // and closing gives a negative value.
    const qreal delta = size.height() - sheet->frame().height();
    QPointer<ShopEditViewController> self(this);
    QPointer<JurvanPickerSelectionView> moved(sheet);
    // The block holds guarded pointers, so it does nothing if the form or the sheet has been
    // destroyed before it runs.
    pf::ViewAnimation::animate(kResizeSeconds, [self, moved, delta] {
        if (!self || !moved)
            return;
        // The rows under the sheet move by the change in height and the scroll offset moves by the
        // same amount, so they keep their place on the screen while the sheet opens above them.
        self->rearrangeAfterSubview(moved, QPointF(0, moved->frame().bottom() + delta));
        pf::ScrollView *form = self->scrollView();
        form->setContentOffset(form->contentOffset() + QPointF(0, delta));
    });
}

void ShopEditViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    endEditing();
}

void ShopEditViewController::viewTapped()
{
    // Closing from outside tells the delegate nothing, so the picking ends here.
    if (m_shopTimeView)
        m_shopTimeView->resignPicker();
    // Cleared before endEditing, which would otherwise leave the tap enabled for a sheet that is
    // already closed.
    m_pickingSelectionView = nullptr;
    endEditing();
}

void ShopEditViewController::viewWillAppear(bool animated)
{
    JurvanScrollViewController::viewWillAppear(animated);
    // The keyboard is followed only between appearing and disappearing, so one opened on a screen
    // pushed above does not move this form.
    m_keyboard.start();
}

void ShopEditViewController::viewWillDisappear(bool animated)
{
    JurvanScrollViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}
