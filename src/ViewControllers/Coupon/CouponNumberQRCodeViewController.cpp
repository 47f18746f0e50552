/*
 * Shows one coupon in a table of three sections (title and state, number and QR code, shop card)
 * and brings it up to date from the server. Whether the page starts from a coupon or from a bare
 * number, viewDidLoad sends the request, and couponInstanceArrived swaps in the accepted reply and
 * reloads the table. The row callbacks read m_coupon without a test; they rely on the table having
 * no sections while it is null. The coupon pointer changes through setCoupon, which keeps the
 * share panel on the same coupon.
 */
#include "ViewControllers/Coupon/CouponNumberQRCodeViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanCouponQRCode.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponNumberCopySheet.h"
#include "ViewControllers/Coupon/CouponNumberQRCodeShopViewController.h"
#include "ViewControllers/Coupon/CouponNumberTexts.h"
#include "ViewControllers/Coupon/CouponSharing.h"
#include "ViewControllers/Coupon/CouponShopCardActions.h"
#include "ViewControllers/Coupon/QRCodeTableViewCell.h"
#include "ViewControllers/Coupon/TitleTableViewCell.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"

namespace {

constexpr qreal kHeaderHeight = 10;
constexpr qreal kLastFooterHeight = 50;
// Despite its name this is the footer height of the title section as well; only the shop section
// takes kLastFooterHeight.
constexpr qreal kQRCodeFooterHeight = 0.01;
constexpr qreal kStateFontSize = 13;
constexpr qreal kLineInset = 15;
// plainCell puts this tag on the label, and the row code finds the label in a recycled cell by it.
constexpr int kLineLabelTag = 1;
// The state and number lines need separate identifiers, because plainCell fits the label for a
// number once, when it creates the cell. With a shared identifier a fitted label could come back
// as the state line.
const QString kStateIdentifier = QStringLiteral("CellIdentifierCount");
const QString kNumberIdentifier = QStringLiteral("CellIdentifierCouponNum");
const QString kShopIdentifier = QStringLiteral("CellIdentifierShop");

// The push handling opens the page by number, the coupon pages with the claimed coupon.
template <class Page>
std::unique_ptr<QObject> makeQRCodePage(const ScreenRequest &request)
{
    // A record that is not a JurvanCoupon casts to null, which gives a page without a coupon
    // rather than no page. An initializer other than these two gives no page at all.
    std::unique_ptr<Page> page;
    if (request.initializer == ScreenRequest::Initializer::WithCouponNum)
        page = std::make_unique<Page>(request.argument);
    else if (request.initializer == ScreenRequest::Initializer::WithCoupon)
        page = std::make_unique<Page>(std::dynamic_pointer_cast<JurvanCoupon>(request.record));
    else
        return nullptr;
    page->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    // Neither constructor takes the shop, so it has to be set here, before the page is shown and
    // its shop card is filled.
    page->setShop(request.shop);
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(CouponNumberQRCodeViewController, makeQRCodePage<CouponNumberQRCodeViewController>)
JV_REGISTER_SCREEN_MADE_BY(CouponNumberQRCodeShopViewController, makeQRCodePage<CouponNumberQRCodeShopViewController>)

// The card the shop row's height is measured on, one for every page.
JurvanCouponShopCell &prototypeShopCard()
{
    // The QPointer turns null if the card is destroyed, so the next call builds a new one instead
    // of returning a dangling reference.
    static QPointer<JurvanCouponShopCell> card;
    if (!card)
        card = new JurvanCouponShopCell;
    return *card;
}

} // namespace

CouponNumberQRCodeViewController::CouponNumberQRCodeViewController(const std::shared_ptr<JurvanCoupon> &coupon,
                                                                   QObject *parent)
    : JVBaseViewController(QString(), parent), m_sharing(new CouponSharing(this))
{
    setTitle(Title);
    // The copy matters: viewDidLoad empties the number and the code of m_coupon, which would
    // otherwise wipe them from the caller's coupon too.
    setCoupon(coupon ? coupon->copy() : nullptr);
}

// m_coupon stays null here, so the table has no sections and the share button does nothing until a
// usable reply arrives.
CouponNumberQRCodeViewController::CouponNumberQRCodeViewController(const QString &couponNum, QObject *parent)
    : JVBaseViewController(QString(), parent), m_couponNum(couponNum), m_sharing(new CouponSharing(this))
{
    setTitle(Title);
}

CouponNumberQRCodeViewController::~CouponNumberQRCodeViewController()
{
    // The table view holds this page as data source and delegate, so both are taken back before
    // the page is gone. m_tableView is null if the view was never loaded or the table has already
    // been destroyed.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void CouponNumberQRCodeViewController::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    // The sharing object keeps its own idea of the coupon; without this line it would go on
    // sharing the one from before the server's reply.
    m_sharing->setCoupon(coupon);
}

pf::CodingPtr CouponNumberQRCodeViewController::shopRecord() const
{
    return m_shop;
}

void CouponNumberQRCodeViewController::setShopRecord(const pf::CodingPtr &record)
{
    // A null record or one of another type clears the shop.
    m_shop = std::dynamic_pointer_cast<JurvanShop>(record);
}

// Building.

void CouponNumberQRCodeViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    // The view has to be set before the two loaders, which add to it, and the bar has to come
    // before the table, which starts at the bar's lower edge.
    setView(root);
    loadNavigationBar();
    loadTableView();
}

void CouponNumberQRCodeViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    // Some button types may yield no button, in which case the bar keeps its left side as it is.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    auto *share = new pf::Button(kShareButtonFrame);
    share->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_share.png")));
    share->setTitleColor(skinColor(SkinPalette::e));
    share->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(share);
    m_navigationBar->setTitle(title());
}

void CouponNumberQRCodeViewController::loadTableView()
{
    // The table fills what the bar leaves free: with a bar 44 high in a view 460 high it would
    // start at 44 and be 416 high.
    const qreal top = m_navigationBar->frame().bottom();
    const QRectF bounds = view()->bounds();
    m_tableView = new pf::TableView(QRectF(0, top, bounds.width(), bounds.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table beneath the navigation bar, although it is added later.
    view()->insertSubview(m_tableView, 0);
}

void CouponNumberQRCodeViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // A coupon already past its last day ends here, before a request is sent. A page opened by
    // number has no coupon yet and passes this test by.
    if (m_coupon && CouponStatus(m_coupon->status) == CouponStatus::PastLastDay) {
        alertInvalid();
        return;
    }
    if (m_coupon) {
        // The request has to go out first, as it needs the number that the following lines empty.
        checkCouponNumberWithNum(m_coupon->num);
        // Only the server's answer shows a number and a code.
        m_coupon->num.clear();
        m_coupon->qr.clear();
        // The title, state and shop card can be drawn at once from the coupon at hand; the number
        // and code rows stay without content until the reply.
        reloadTableView();
        return;
    }
    // With neither a coupon nor a number there is nothing to ask for, and the table stays empty.
    if (m_couponNum.isEmpty())
        return;
    checkCouponNumberWithNum(m_couponNum);
    reloadTableView();
}

// The number's instance.

void CouponNumberQRCodeViewController::checkCouponNumberWithNum(const QString &num)
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The reply can arrive after the page is gone, so the callback holds a guarded pointer. It
    // removes the toast before testing that pointer, so the toast goes in either case.
    QPointer<CouponNumberQRCodeViewController> self(this);
    // Storing the operation as the active one is what lets navigationLeftButtonTapped cancel it.
    setActiveOperation(JurvanSDLibraryCoupons::checkCouponNumber(
        num, ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->couponInstanceArrived(verdict);
        })));
}

void CouponNumberQRCodeViewController::couponInstanceArrived(const ReplyVerdict &verdict)
{
    const auto instance = ReplyReading::acceptedRecordOf<JurvanCoupon>(verdict);
    // A reply counts only with both a number and a code; one that has the number but an empty qr
    // is treated as failed. The coupon held so far then stays, with its number and code still
    // emptied if it was handed in.
    if (!instance || instance->num.isEmpty()
        || instance->qr.isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The reply's record takes the place of the whole coupon, so title and state also come from
    // the server from now on.
    setCoupon(instance);
    reloadTableView();
}

void CouponNumberQRCodeViewController::reloadTableView()
{
    m_tableView->reloadData();
}

void CouponNumberQRCodeViewController::alertInvalid()
{
    // The alert may outlast the page, hence the guarded pointer. Its button leaves by the same
    // path as the back button.
    QPointer<CouponNumberQRCodeViewController> self(this);
    BlockAlert::show(QString(), ExpiredText, {ExpiredButton, [self] {
                                                  if (self)
                                                      self->navigationLeftButtonTapped();
                                              }},
                     {});
}

void CouponNumberQRCodeViewController::navigationRightButtonTapped()
{
    if (m_coupon)
        m_sharing->showPanel();
}

void CouponNumberQRCodeViewController::navigationLeftButtonTapped()
{
    // A request still running is cancelled before the page leaves; there is no operation if none
    // was sent.
    if (const auto operation = activeOperation())
        operation->cancel();
    FramePresenter::leave(this, true);
}

// Opening the shop and the number page.

void CouponNumberQRCodeViewController::performPushToShop()
{
    // Nothing is pushed or popped here: the page only posts the notification, and its observer
    // does the moving.
    pf::NotificationCenter::defaultCenter().post(CouponQRCodeViewControllerPerformShopNotification);
}

void CouponNumberQRCodeViewController::performCouponNumberCheck()
{
    pushCheckPage(CheckPageClassName, true);
}

void CouponNumberQRCodeViewController::pushCheckPage(const QString &className, bool withShop)
{
    // The page is made from its class name, so its type is unknown here and the shop goes in as a
    // named property. The value is wrapped as pf::CodingPtr, the type this class also declares for
    // its own shop property.
    auto page = ScreenByName::makeWithRecord(className, ScreenRequest::Initializer::WithCoupon, m_coupon);
    if (withShop && m_shop)
        ScreenByName::set(page.get(), "shop", QVariant::fromValue(pf::CodingPtr(m_shop)));
    FramePresenter::push(std::move(page), this);
}

// Table.

int CouponNumberQRCodeViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // This zero is the guard for all row methods that dereference m_coupon.
    return m_coupon ? 3 : 0;
}

int CouponNumberQRCodeViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // Title and state make two rows, number and QR code another two; the shop card stands alone.
    return section == ShopSection ? 1 : 2;
}

// Returns a cell with one tagged label, recycled if possible. A recycled cell still carries its
// old text and frame, so the caller has to set both each time.
pf::TableViewCell *CouponNumberQRCodeViewController::plainCell(pf::TableView *tableView, const QString &identifier)
{
    pf::TableViewCell *cell = tableView->dequeueReusableCell(identifier);
    if (cell)
        return cell;
    cell = new pf::TableViewCell(identifier);
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    auto *label = new RLBAttributedLabel(cell->contentView());
    label->setTag(kLineLabelTag);
    label->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    if (identifier == kNumberIdentifier)
        CouponNumberTexts::fitNumberLine(*label);
    return cell;
}

pf::TableViewCell *CouponNumberQRCodeViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                    const pf::IndexPath &indexPath)
{
    const JurvanCoupon &coupon = *m_coupon;
    if (indexPath.section() == TitleSection && indexPath.row() == 0) {
        auto *cell = qobject_cast<TitleTableViewCell *>(tableView->dequeueReusableCell(TitleTableViewCell::ReuseIdentifier));
        if (!cell)
            cell = new TitleTableViewCell;
        cell->textLabel()->setText(coupon.title);
        return cell;
    }
    if (indexPath.section() == NumberSection && indexPath.row() == 1) {
        auto *cell =
            qobject_cast<QRCodeTableViewCell *>(tableView->dequeueReusableCell(QRCodeTableViewCell::ReuseIdentifier));
        if (!cell)
            cell = new QRCodeTableViewCell;
        cell->imageView()->setImage(JurvanCouponQRCode::qrImageOfCouponNumber(coupon));
        return cell;
    }
    // After this only two rows remain: the state line (title section, row 1) and the number line
    // (number section, row 0).
    if (indexPath.section() == ShopSection)
        return shopCell(tableView);
    const bool state = indexPath.section() == TitleSection;
    pf::TableViewCell *cell = plainCell(tableView, state ? kStateIdentifier : kNumberIdentifier);
    auto *label = qobject_cast<RLBAttributedLabel *>(cell->contentView()->viewWithTag(kLineLabelTag));
    // The frame is set on each use because a recycled cell may have another width by now. In a
    // content view 320 wide the label starts at 15 and is 290 wide.
    label->setFrame(cell->contentView()->bounds().adjusted(kLineInset, 0, -kLineInset, 0));
    label->setAttributedText(state ? CouponNumberTexts::attributedTextOfCouponStatus(coupon, kStateFontSize)
                                   : CouponNumberTexts::attributedTextForCouponNum(coupon.num));
    return cell;
}

pf::TableViewCell *CouponNumberQRCodeViewController::shopCell(pf::TableView *tableView)
{
    pf::TableViewCell *cell = tableView->dequeueReusableCell(kShopIdentifier);
    JurvanCouponShopCell *card = nullptr;
    if (cell) {
        // The card is a child of the content view and is found by its type; its delegate was set
        // when the cell was created.
        card = cell->contentView()->findChild<JurvanCouponShopCell *>();
    } else {
        cell = new pf::TableViewCell(kShopIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        card = new JurvanCouponShopCell(JurvanShopCell::Default1, cell->contentView());
        card->setFrame(cell->contentView()->bounds());
        card->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        card->setDelegate(this);
    }
    // Set on recycled cells too, since the coupon may have been replaced by the server's instance
    // since the card was last filled.
    card->setShop(m_shop);
    card->setCoupon(m_coupon);
    return cell;
}

qreal CouponNumberQRCodeViewController::shopRowHeight() const
{
    JurvanCouponShopCell &card = prototypeShopCard();
    // The prototype is shared by all pages and may still hold another page's coupon, so it is
    // filled before each measurement.
    card.setCoupon(m_coupon);
    return card.sizeThatFits(QSizeF(m_tableView->bounds().width(), 0)).height();
}

qreal CouponNumberQRCodeViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                         const pf::IndexPath &indexPath)
{
    switch (indexPath.section()) {
    case TitleSection:
        // Only the title row's height depends on its text: it is measured for the table's current
        // width, with room for a disclosure indicator.
        return indexPath.row() == 0
                   ? TitleTableViewCell::heightForTitle(m_coupon->title, tableView->bounds().width(),
                                                        pf::TableViewCell::AccessoryType::DisclosureIndicator,
                                                        TitleTableViewCell::defaultTextInset())
                   : kStateRowHeight;
    case NumberSection:
        return indexPath.row() == 0 ? kNumberRowHeight : QRCodeTableViewCell::height();
    default:
        return shopRowHeight();
    }
}

qreal CouponNumberQRCodeViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

qreal CouponNumberQRCodeViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section == ShopSection ? kLastFooterHeight : kQRCodeFooterHeight;
}

void CouponNumberQRCodeViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                        const pf::IndexPath &indexPath)
{
    switch (indexPath.section()) {
    // Both rows of this section, title and state, open the number page.
    case TitleSection:
        performCouponNumberCheck();
        break;
    case NumberSection:
        // Only the number line reacts to a tap; the QR code row does nothing.
        if (indexPath.row() == 0)
            CouponNumberCopySheet::show(m_coupon->num, view());
        break;
    default:
        performPushToShop();
        break;
    }
}

// The shop card's buttons.

void CouponNumberQRCodeViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *, quint32)
{
    if (m_coupon)
        CouponShopCardActions::call(*m_coupon, view());
}

void CouponNumberQRCodeViewController::shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *, quint32)
{
    // The shop is lent as a raw pointer, null when none was set; m_shop keeps the ownership.
    CouponShopCardActions::message(m_shop.get(), this);
}
