/*
 * Shows one shop with its products and keeps the quantities picked for an order. A shop handed
 * over or fetched by id leads to shopInfoDidFetch, which asks for the products, the like status
 * and, where the member function is opened, the member status. Replies change the page's fields;
 * reloadView rebuilds header, rows, bottom bar and table frame from them. Each request remembers
 * m_requestRound, and its reply is dropped once cancelAllOperations has raised that number.
 * Quantities are kept by product id, apart from the rows, so they survive a rebuild.
 */
#include "ViewControllers/Shop/ShopDetailViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/API/Catalog/ProductPageReply.h"
#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/LikedShops.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Core/Skins/UIImageThemes.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"
#include "ViewControllers/Shop/ShopCheckoutFlow.h"
#include "ViewControllers/Shop/ShopCommentsListViewController.h"
#include "ViewControllers/Shop/ShopDetailHeaderActions.h"
#include "ViewControllers/Shop/ShopDetailProductRow.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailSections.h"
#include "ViewControllers/Shop/ShopDetailTagsView.h"
#include "ViewControllers/Shop/ShopSharing.h"

namespace {

using Rules = ShopDetailRules;

const QRectF kShareButtonFrame(273, 0, 39, 44);
const QString kShareButtonImage = QStringLiteral("image_button_share");
constexpr qreal kFailureHeight = 160;
constexpr qreal kFailureFontSize = 15;
const pf::View::Autoresizing kFloatingOverBottom = pf::View::FlexibleWidth | pf::View::FlexibleTopMargin;

// Fills the screen according to how the request names the shop: by id, by record or not at all.
// Any other initializer gives null, and the screen made here is destroyed with its unique_ptr.
std::unique_ptr<ShopDetailViewController> makeShopDetail(const ScreenRequest &request)
{
    auto screen = std::make_unique<ShopDetailViewController>();
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    switch (request.initializer) {
    case ScreenRequest::Initializer::Plain:
        break;
    case ScreenRequest::Initializer::WithFormId:
        screen->setShopId(request.argument);
        break;
    case ScreenRequest::Initializer::WithForm:
        screen->setFormRecord(request.record);
        break;
    default:
        return nullptr;
    }
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(ShopDetailViewController, makeShopDetail)

} // namespace

ShopDetailViewController::ShopDetailViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent),
      m_headerActions(std::make_unique<ShopDetailHeaderActions>(this)),
      m_checkout(std::make_unique<ShopCheckoutFlow>(this)),
      m_sharing(new ShopSharing(this))
{
    m_keyboard.setWillShow([this](const KeyboardMove &) { keyboardWillShow(); });
    m_keyboard.setWillHide([this](const KeyboardMove &) { keyboardWillHide(); });
    setTitle(Rules::TitleText);
    // As the delegate of m_rows the page supplies the sections in dataSourceDidBeginReload, so
    // m_rows has nothing of its own to show before reloadDataSource runs.
    m_rows.setDelegate(this);
}

ShopDetailViewController::~ShopDetailViewController()
{
    // The observers registered below capture this without a guard, so they must be gone before the
    // page is; a later notification would otherwise call into a destroyed object.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // Never shown (a deleted shop, a shop that never came): no table owns it.
    if (m_shopDetailView && !m_shopDetailView->parent())
        delete m_shopDetailView.data();
    // The page and its m_rows answer the table's questions. The table is cut off from them here
    // because it may still exist while the page's members are being destroyed.
    if (pf::TableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void ShopDetailViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null, so setForm has to cope with a null shop.
    setForm(std::dynamic_pointer_cast<JurvanShop>(record));
}

// Loading the page

void ShopDetailViewController::loadView()
{
    // The base class goes first, as the steps after it use its view and navigation bar. The bottom
    // bar and the chips are added to the view after that and therefore lie over the table.
    RefreshMoreTableViewController::loadView();
    loadNavigationRightButton();
    loadShopDetailView();
    loadBottomBar();
    loadTagsView();
}

void ShopDetailViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
}

// A drag ends the editing of a quantity, as the keyboard goes down with the list.
void ShopDetailViewController::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    RefreshMoreTableViewController::scrollViewWillBeginDragging(scrollView);
    handleDismissTapGesture();
}

void ShopDetailViewController::loadNavigationRightButton()
{
    auto *share = new pf::Button(kShareButtonFrame);
    share->setImage(UIImageThemes::imageWithCurrentThemeNamed(kShareButtonImage));
    share->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(share);
}

void ShopDetailViewController::loadShopDetailView()
{
    // Made without a parent: nobody owns it until reloadShopDetailView hands it to the table. The
    // destructor tells the two cases apart by the parent and deletes the header itself only in the
    // first.
    m_shopDetailView = new JurvanShopDetailView();
    m_shopDetailView->setDelegate(m_headerActions.get());
}

void ShopDetailViewController::loadBottomBar()
{
    m_bottomBar = new ConfirmBottomBar(Rules::ConfirmOrderText, this, [this](pf::Control *) { confirmButtonTapped(); });
    // The bar and the chips keep to the page's bottom as the table does when the page's frame
    // changes (a tab bar shown and hidden by the screens above), else they cover its last row.
    m_bottomBar->setAutoresizingMask(kFloatingOverBottom);
    view()->addSubview(m_bottomBar);
    // Stays hidden until reloadBottomBar finds products in the list.
    m_bottomBar->setHidden(true);
}

void ShopDetailViewController::loadTagsView()
{
    m_tagsView = new ShopDetailTagsView();
    m_tagsView->setAutoresizingMask(kFloatingOverBottom);
    view()->addSubview(m_tagsView);
    m_tagsView->setHidden(true);
}

void ShopDetailViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // A shop already at hand is shown by a posted call, so that viewDidLoad is through and the
    // observers are in place first. With only an id the page starts a pull to refresh, which leads
    // to fetchShopInfoIfPossible. With neither it stays empty.
    if (m_shop)
        pf::MainQueue::post(this, [this] { shopInfoDidFetch(); });
    else if (!m_shopId.isEmpty())
        pullTableViewToRefresh();
    observeNotifications();
}

void ShopDetailViewController::observeNotifications()
{
    // These observers stay for the life of the page, because the notifications can come while
    // other screens cover it. The last three all mean the same here: return to this shop.
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanFormPhoneDidCallNotification,
                       [this](const pf::Notification &note) { formPhoneDidCall(note); });
    for (const QString &name : {JurvanCBCheckForUserViewControllerPerformShopNotification,
                                CouponQRCodeViewControllerPerformShopNotification,
                                JurvanCBCheckForUserViewControllerDidDeleteCouponNotification})
        center.addObserver(this, name, [this](const pf::Notification &) { popBackToThisPage(); });
}

void ShopDetailViewController::viewWillAppear(bool animated)
{
    RefreshMoreTableViewController::viewWillAppear(animated);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Removing first keeps a single registration even if the page appears twice without
    // disappearing in between; with two, each change would be handled twice. The handler does not
    // look at the sender, so the page listens only between appearing and disappearing.
    center.removeObserver(this, JurvanProductTableViewCell::ProductCountDidChangeNotification);
    center.addObserver(this, JurvanProductTableViewCell::ProductCountDidChangeNotification,
                       [this](const pf::Notification &note) { productCountDidChange(note); });
}

void ShopDetailViewController::viewWillDisappear(bool animated)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanProductTableViewCell::ProductCountDidChangeNotification);
    RefreshMoreTableViewController::viewWillDisappear(animated);
}

// Requests

void ShopDetailViewController::refreshSubviewDidTriggerRefresh()
{
    fetchShopInfoIfPossible();
}

void ShopDetailViewController::fetchShopInfoIfPossible()
{
    // The id given to the page goes first; shopDidArrive clears it, and from then on a pull uses
    // the id of the shop itself. With no id at all the pull is just put back, without a request.
    const QString shopId = !m_shopId.isEmpty() ? m_shopId : (m_shop ? m_shop->formId : QString());
    if (shopId.isEmpty()) {
        resetTableRefreshSubview();
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), Rules::FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The reply may come after the page has gone or after its requests were cancelled. The guarded
    // pointer covers the first case, the round the second: a request sent in round 4 whose reply
    // finds round 5 is ignored.
    QPointer<ShopDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryShops::getFormWithFormId(
        shopId, ReplyReading::handing(&ReplyReading::record<JurvanShop>, [self, round = m_requestRound](const std::shared_ptr<JurvanShop> &shop, const ReplyVerdict &verdict) {
            if (self && self->m_requestRound == round)
                self->shopDidArrive(shop, verdict);
        })));
}

void ShopDetailViewController::shopDidArrive(const std::shared_ptr<JurvanShop> &shop, const ReplyVerdict &verdict)
{
    // The toast and the refresh strip are put away before the reply is looked at, so neither
    // outlasts a failure.
    JVSDUtilitiesToast::removeToastFromParentView();
    resetTableRefreshSubview();
    // A shop without an id counts as a failure, since the product, like and member requests all
    // need that id. If an earlier shop is on the page it stays, and only the toast tells of the
    // failure; the standing text appears when there is no shop at all.
    if (!shop || shop->formId.isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), Rules::FetchFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        if (!m_shop)
            showLoadFailure(Rules::loadFailureText(verdict));
        return;
    }
    m_shop = shop;
    m_shopId.clear();
    pf::MainQueue::post(this, [this] { shopInfoDidFetch(); });
}

// Once the toast has gone, an empty page would say nothing of the shop it never got: the reason
// stands where the shop's header would, and the pull that fetches again moves it.
void ShopDetailViewController::showLoadFailure(const QString &text)
{
    // The label is made on the first failure and takes the new text on later ones. It is handed to
    // the table after the text is set.
    if (!m_loadFailureLabel) {
        m_loadFailureLabel = new pf::Label(QRectF(0, 0, tableView()->bounds().width(), kFailureHeight));
        m_loadFailureLabel->setNumberOfLines(0);
        m_loadFailureLabel->setTextAlignment(pf::TextAlignment::Center);
        m_loadFailureLabel->setFont(pf::Font::system(kFailureFontSize));
        m_loadFailureLabel->setTextColor(skinColor(SkinPalette::b));
    }
    m_loadFailureLabel->setText(text);
    tableView()->setTableHeaderView(m_loadFailureLabel);
}

void ShopDetailViewController::shopInfoDidFetch()
{
    // Needs m_shop to be set. The requests go out before reloadView, so that applyLikeToHeader can
    // already find the like request under way and show the header as busy.
    const QString shopId = m_shop->formId;
    // The first page asks with an empty offset, which the parameters keep; a null one is left out.
    fetchProducts(shopId, QStringLiteral(""));
    fetchLikeStatus(shopId);
    if (m_shop->memberFunctionOpened)
        fetchMemberStatus(shopId);
    reloadView();
}

void ShopDetailViewController::fetchProducts(const QString &shopId, const QString &offset)
{
    // An empty offset marks the first page. The flag travels with the request, because the reply
    // itself does not tell whether its products replace the list or extend it.
    const bool firstPage = offset.isEmpty();
    QPointer<ShopDetailViewController> self(this);
    m_fetchProductsOperation = JurvanSDLibraryProductLists::getProductListOfShop(
        shopId, false, offset, Rules::kPageSize,
        ReplyReading::handing(&ProductPageReply::carriedOf,
                              [self, firstPage, round = m_requestRound, generation = pagingGeneration()](
                                  const std::optional<ProductPageReply> &page) {
                                  // Two checks, for two ways a reply can be late: the round
                                  // changes when the page cancels its requests, the generation
                                  // when the base class no longer counts this paging as current. A
                                  // late page would otherwise be mixed into a newer list.
                                  if (self && self->m_requestRound == round
                                      && self->isPagingGenerationCurrent(generation))
                                      self->productsDidArrive(page, firstPage);
                              }));
}

void ShopDetailViewController::productsDidArrive(const std::optional<ProductPageReply> &page, bool firstPage)
{
    // The drag footer is what asks for later pages, so only their replies put it back, and they do
    // so even when the page could not be read. In that case list and cursor stay as they are, and
    // the next drag asks for the same page again.
    if (!firstPage)
        resetTableDragFooterView();
    if (!page)
        return;
    if (firstPage)
        m_products = page->records;
    else
        m_products.append(page->records);
    // With 20 products shown, a further 20 make 40; if that reply carries "-1", the cursor becomes
    // NoMoreNext and footerViewDidTriggerMore sends no more requests.
    setNext(Rules::endsList(page->next) ? NoMoreNext : page->next);
    postReloadView();
}

void ShopDetailViewController::footerViewDidTriggerMore()
{
    if (!m_shop || isNoMore()) {
        resetTableDragFooterView();
        return;
    }
    fetchProducts(m_shop->formId, next());
}

void ShopDetailViewController::footerViewDidCancelMore()
{
    // The operation is held weakly: once it has ended, lock gives null and there is nothing to
    // cancel.
    if (auto operation = m_fetchProductsOperation.lock())
        operation->cancel();
}

bool ShopDetailViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // The products' section number varies, as the coupon section may be missing, so it is compared
    // with the section count. With coupon, comment and product sections and 20 products, the
    // footer belongs to section 2, row 19.
    const auto products = productsSection();
    return products && indexPath.section() == m_rows.numberOfSections() - 1
           && indexPath.row() == products->rows.size() - 1;
}

void ShopDetailViewController::fetchLikeStatus(const QString &shopId)
{
    if (m_shopDetailView)
        m_shopDetailView->setLikeToActivity();
    QPointer<ShopDetailViewController> self(this);
    m_fetchLikeStatusOperation = JurvanSDLibraryShops::getLikedStatusWithShopIds(
        {shopId}, ReplyReading::handing(&LikedShops::ofReply, [self, shopId, round = m_requestRound](
                                                                  const std::optional<QSet<QString>> &liked) {
            // The reply is a set of followed shop ids, so the shop is followed exactly when its id
            // is in the set. An unreadable reply does not change m_liked.
            if (self && self->m_requestRound == round && liked)
                self->setLiked(liked->contains(shopId));
        }));
}

void ShopDetailViewController::fetchMemberStatus(const QString &shopId)
{
    QPointer<ShopDetailViewController> self(this);
    m_memberStatusOperation = JurvanSDLibraryShopMembers::isMemberOfShopId(
        shopId, ReplyReading::handing(&MembershipReplies::statusOfReply, [self, round = m_requestRound](
                                                                              const std::optional<int> &status,
                                                                              const ReplyVerdict &verdict) {
            if (!self || self->m_requestRound != round)
                return;
            // Dropped before the outcome is looked at, so the request no longer counts as running,
            // whether it failed or not.
            self->m_memberStatusOperation.reset();
            if (verdict.error()) {
                JVSDUtilitiesToast::showToastInView(self->view(), Rules::MemberFetchFailedText,
                                                    JVSDUtilitiesToast::kDefaultSeconds,
                                                    JVSDUtilitiesToast::kGravityCenter);
                return;
            }
            // A reply that says neither member nor non-member keeps the former status. The rebuild
            // follows in both cases, since the member row's text and accessory are made from
            // m_memberStatus when the sections are built.
            if (const std::optional<int> shown = Rules::memberStatusOf(status))
                self->m_memberStatus = *shown;
            JVSDUtilitiesToast::removeToastFromParentView();
            self->postReloadView();
        }));
}

void ShopDetailViewController::cancelAllOperations()
{
    // Raised before anything is cancelled, so that a handler called from within cancel already
    // finds its round outdated. The shop request is not among the three operations below; the
    // round is what makes its late reply harmless here.
    ++m_requestRound;
    for (auto *operation : {&m_fetchProductsOperation, &m_fetchLikeStatusOperation, &m_memberStatusOperation})
        if (auto running = operation->lock())
            running->cancel();
}

void ShopDetailViewController::navigationLeftButtonTapped()
{
    cancelAllOperations();
    RefreshMoreTableViewController::navigationLeftButtonTapped();
}

void ShopDetailViewController::viewDidEndPopover()
{
    RefreshMoreTableViewController::viewDidEndPopover();
    cancelAllOperations();
}

// Rebuilding

void ShopDetailViewController::postReloadView()
{
    // Posted, so that the caller, be it a reply or a notification handler, finishes before header,
    // rows and table are rebuilt.
    pf::MainQueue::post(this, [this] { reloadView(); });
}

void ShopDetailViewController::reloadView()
{
    if (!m_shop)
        return;
    // A deleted shop gets the alert and nothing else: header, rows and bottom bar are not built
    // for it.
    if (Rules::isDeleted(*m_shop)) {
        showDeletedAlert();
        return;
    }
    setTitle(m_shop->title);
    reloadShopDetailView();
    // The shop's header has taken the failure's place.
    delete m_loadFailureLabel;
    // The order matters from here on: the table asks m_rows while reloading, so the rows are
    // rebuilt first, and adjustTableViewFrame reads the height and visibility that reloadBottomBar
    // has just settled.
    m_rows.reloadDataSource();
    tableView()->reloadData();
    reloadBottomBar();
    adjustTableViewFrame();
}

// Each reply rebuilds the page; one alert is enough.
void ShopDetailViewController::showDeletedAlert()
{
    if (m_deletedAlert)
        return;
    QPointer<ShopDetailViewController> self(this);
    // The alert's button takes the same way as the back button, so pending requests are cancelled
    // before the page is left.
    m_deletedAlert = BlockAlert::show(Rules::DeletedTitleText, Rules::deletedMessage(*m_shop), {Rules::BackText, [self] {
                         if (self)
                             self->navigationLeftButtonTapped();
                     }},
                     {});
}

void ShopDetailViewController::reloadShopDetailView()
{
    m_shopDetailView->setForm(m_shop);
    applyLikeToHeader();
    // Given again, so the table measures the header anew.
    tableView()->setTableHeaderView(m_shopDetailView);
}

void ShopDetailViewController::setLiked(bool liked)
{
    m_liked = liked;
    applyLikeToHeader();
}

// A header given the shop anew shows it as not followed; the page knows better.
void ShopDetailViewController::applyLikeToHeader()
{
    if (!m_shopDetailView)
        return;
    // A known answer wins, even while a newer request runs: after a refresh the header keeps
    // showing the last known state until the reply changes it. The busy look is for a first
    // request still under way; with neither, the header stays as setForm left it.
    if (m_liked)
        m_shopDetailView->setLike(*m_liked);
    else if (!m_fetchLikeStatusOperation.expired())
        m_shopDetailView->setLikeToActivity();
}

void ShopDetailViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    ShopDetailSections built = ShopDetailSections::build({m_shop, m_memberStatus, m_products, view()->bounds().width()});
    for (const auto &section : built.sections)
        dataSource->addSectionDataSource(section);
    // Kept so that a tap can be matched by pointer. Each rebuild makes new rows, so these must be
    // replaced together with the sections; a row from an earlier build would match nothing.
    m_couponRow = built.couponRow;
    m_memberRow = built.memberRow;
    m_commentsRow = built.commentsRow;
    m_productsSection = built.productsSection;
}

void ShopDetailViewController::reloadBottomBar()
{
    const ShopQuantityTable::Totals totals = selectedTotals();
    m_bottomBar->setAmount(qint32(totals.count), totals.price);
    // What is still missing to the shop's home-delivery minimum: with a minimum of 30 and products
    // for 18 picked it is 12, with products for 42 it is -12. It is worked out before
    // reloadTagsView, which makes the tags from it.
    m_toHomeRemainder = m_shop ? m_shop->toHomeMinAmount - totals.price : Money() - totals.price;
    const QSizeF size = m_bottomBar->sizeThatFits(QSizeF());
    m_bottomBar->setFrame(QRectF(0, view()->bounds().height() - size.height(), size.width(), size.height()));
    // The bar depends on there being products, not on a quantity having been picked.
    m_bottomBar->setHidden(m_products.isEmpty());
    reloadTagsView();
}

void ShopDetailViewController::reloadTagsView()
{
    const QList<ProductPromptTag> tags = m_shop ? ProductPromptTag::tagsOfShop(*m_shop, m_toHomeRemainder)
                                                : QList<ProductPromptTag>();
    // The strip stands on the bar and so never shows without it. Frame and visibility of the bar
    // must be up to date before this is called.
    m_tagsView->setHidden(tags.isEmpty() || m_bottomBar->isHidden());
    if (m_tagsView->isHidden())
        return;
    // The frame comes before the tags, because setTags fits the collection view to the strip's
    // bounds at that moment. The strip's lower edge meets the bar's top.
    m_tagsView->setFrame(QRectF(0, m_bottomBar->frame().top() - kTagsViewHeight, view()->bounds().width(), kTagsViewHeight));
    m_tagsView->setTags(tags);
}

void ShopDetailViewController::adjustTableViewFrame()
{
    const QRectF bounds = view()->bounds();
    const qreal top = navigationBar() ? navigationBar()->frame().bottom() : 0;
    const qreal bottom = m_bottomBar->isHidden() ? 0 : m_bottomBar->frame().height();
    // The table fills what navigation bar and bottom bar leave: a page 568 high, with the
    // navigation bar ending at 64 and a bottom bar of 44, gives it 460.
    tableView()->setFrame(QRectF(0, top, bounds.width(), bounds.height() - top - bottom));
    QMarginsF inset = tableView()->contentInset();
    const bool stripShows = !m_tagsView->isHidden();
    // The strip lies over the table, so it is made up for by the bottom inset and not by the
    // frame. The inset changes only when the strip comes or goes; adding it on each reload would
    // pile it up. Working by difference also keeps any inset that others have set.
    if (stripShows != m_isContentInsetedByTagsView) {
        inset.setBottom(inset.bottom() + (stripShows ? kTagsViewHeight : -kTagsViewHeight));
        tableView()->setContentInset(inset);
        m_isContentInsetedByTagsView = stripShows;
    }
}

// The table

int ShopDetailViewController::numberOfSectionsInTableView(pf::TableView *tableView)
{
    return m_rows.numberOfSectionsInTableView(tableView);
}

int ShopDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    return m_rows.tableViewNumberOfRowsInSection(tableView, section);
}

pf::TableViewCell *ShopDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                           const pf::IndexPath &indexPath)
{
    const auto row = m_rows.rowDataSourceForIndexPath(indexPath);
    auto *productRow = dynamic_cast<ShopDetailProductRow *>(row.get());
    // Rows without a product go to m_rows, which makes their cells. Product rows are handled here
    // because their cells need the quantity picked so far and this page as delegate.
    if (!productRow || !productRow->product())
        return m_rows.tableViewCellForRowAtIndexPath(tableView, indexPath);
    productRow->productCount = selectedCountOfProduct(*productRow->product());
    auto *cell = qobject_cast<JurvanProductTableViewCell *>(tableView->dequeueReusableCell(ShopDetailProductRow::CellIdentifier));
    if (!cell) {
        cell = new JurvanProductTableViewCell(ShopDetailProductRow::CellIdentifier);
        // Set once, when the cell is made; a cell taken back for reuse under this identifier has
        // it already.
        cell->setDelegate(this);
    }
    cell->showProductRow(productRow->product(), productRow->productCount);
    return cell;
}

qreal ShopDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    return m_rows.tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

qreal ShopDetailViewController::tableViewHeightForHeaderInSection(pf::TableView *tableView, int section)
{
    return m_rows.tableViewHeightForHeaderInSection(tableView, section);
}

qreal ShopDetailViewController::tableViewHeightForFooterInSection(pf::TableView *tableView, int section)
{
    return m_rows.tableViewHeightForFooterInSection(tableView, section);
}

pf::View *ShopDetailViewController::tableViewViewForHeaderInSection(pf::TableView *tableView, int section)
{
    return m_rows.tableViewViewForHeaderInSection(tableView, section);
}

void ShopDetailViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto row = m_rows.rowDataSourceForIndexPath(indexPath);
    // Must come before the comparisons: couponRow and memberRow are null when the shop has no such
    // row, and a null row would match them.
    if (!row)
        return;
    if (auto *productRow = dynamic_cast<ShopDetailProductRow *>(row.get()))
        openProduct(productRow->product());
    else if (row == couponRow())
        openCoupons();
    else if (row == memberRow())
        openMembership();
    else if (row == commentsRow())
        openComments();
}

// Screens the rows open

void ShopDetailViewController::openProduct(const std::shared_ptr<JurvanProduct> &product)
{
    // The unique_ptr owns the new page until it is pushed, so each early return destroys it, also
    // when it is no view controller. A screen past the check below implies a product, which is why
    // it can then be dereferenced.
    std::unique_ptr<QObject> page = product ? product->controllerWithShop(m_shop) : nullptr;
    auto *screen = qobject_cast<pf::ViewController *>(page.get());
    if (!screen || !navigationController())
        return;
    ScreenByName::set(screen, "delegate", QVariant::fromValue(static_cast<QObject *>(this)));
    ScreenByName::set(screen, "selectedCount", selectedCountOfProduct(*product));
    page.release();
    navigationController()->pushViewController(screen, true);
}

void ShopDetailViewController::openCoupons()
{
    auto screen = ScreenByName::make(QStringLiteral("CouponListViewController"));
    if (!screen || !navigationController())
        return;
    // Wrapped as the base type CodingPtr, because a QVariant remembers the exact pointer type it
    // was given and a reader asking for CodingPtr would not find a shared_ptr to JurvanShop.
    ScreenByName::set(screen.get(), "form", QVariant::fromValue(pf::CodingPtr(m_shop)));
    navigationController()->pushViewController(screen.release(), true);
}

void ShopDetailViewController::openMembership()
{
    // While the status is being asked for a tap does nothing, as the member screen is handed the
    // status when it opens.
    if (isFetchingMemberStatus())
        return;
    auto screen = ScreenByName::make(QStringLiteral("MemberIntroViewController"));
    if (!screen || !navigationController())
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // An earlier visit that changed nothing leaves its observer behind. Removing it first keeps
    // one registration, so one change is handled once.
    center.removeObserver(this, MemberIntroViewControllerDidChangeStatusNotification);
    center.addObserver(this, MemberIntroViewControllerDidChangeStatusNotification,
                       [this](const pf::Notification &note) { didChangeMemberStatus(note); });
    ScreenByName::set(screen.get(), "form", QVariant::fromValue(pf::CodingPtr(m_shop)));
    ScreenByName::set(screen.get(), "memberStatus", m_memberStatus);
    navigationController()->pushViewController(screen.release(), true);
}

void ShopDetailViewController::openComments()
{
    auto screen = ScreenByName::makeWithRecord(QStringLiteral("ShopCommentsListViewController"),
                                               ScreenRequest::Initializer::WithForm, m_shop);
    if (!screen || !navigationController())
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // As with the member screen, a visit without a comment leaves its observer in place; a second
    // one would make didComment count the same comment twice.
    center.removeObserver(this, JurvanShopCommentsListViewControllerDidCommentNotification);
    center.addObserver(this, JurvanShopCommentsListViewControllerDidCommentNotification,
                       [this](const pf::Notification &note) { didComment(note); });
    navigationController()->pushViewController(screen.release(), true);
}

void ShopDetailViewController::controllerRequestPushShopViewController(pf::ViewController *)
{
    // Asked for by a screen that was opened from this page, so the shop lies one step back and
    // need not be pushed again.
    if (navigationController())
        navigationController()->popViewController(true);
}

void ShopDetailViewController::navigationRightButtonTapped()
{
    // The id goes along because the shop itself may not have arrived yet, in which case m_shop is
    // null.
    m_sharing->setShop(m_shop, m_shopId);
    m_sharing->showPanel();
}

// Quantities

qint64 ShopDetailViewController::selectedCountOfProduct(const JurvanProduct &product) const
{
    return m_quantities.quantityOf(product.productId);
}

void ShopDetailViewController::setSelectedCount(qint64 count, const JurvanProduct &product)
{
    m_quantities.setQuantity(product.productId, count);
}

std::shared_ptr<JurvanProduct> ShopDetailViewController::productOfId(const QString &productId) const
{
    if (productId.isNull())
        return nullptr;
    // Searched from the end: if two pages brought a product with the same id, the one loaded later
    // is returned.
    for (auto it = m_products.crbegin(); it != m_products.crend(); ++it)
        if ((*it)->productId == productId)
            return *it;
    return nullptr;
}

ShopQuantityTable::Totals ShopDetailViewController::selectedTotals() const
{
    return m_quantities.totalsOver(m_products);
}

QVariantMap ShopDetailViewController::countInfo() const
{
    return m_quantities.countInfo(m_products);
}

void ShopDetailViewController::resetSelectedProductCounts()
{
    m_quantities.clear();
    // Clearing the table of quantities does not touch the cells on screen; the rebuild makes them
    // and the bottom bar read the quantities again.
    postReloadView();
}

void ShopDetailViewController::productCountDidChange(const pf::Notification &notification)
{
    const auto product = std::dynamic_pointer_cast<JurvanProduct>(notification.object().value<pf::CodingPtr>());
    if (!product)
        return;
    // A notification without a count reads as 0. The quantity is stored at once but only the
    // bottom bar is refreshed, so the table does not rebuild the cell that is being edited.
    setSelectedCount(notification.userInfo().value(JurvanProductTableViewCell::CountKey).toLongLong(), *product);
    pf::MainQueue::post(this, [this] { reloadBottomBar(); });
}

// Typing a quantity

void ShopDetailViewController::productTableViewCellDidBeginEdit(JurvanProductTableViewCell *cell)
{
    // Keyboard moves are followed from here until keyboardWillHide stops them. The product is
    // remembered because keyboardWillShow has to find its row; a null cell clears it.
    m_keyboard.start();
    m_editingProduct = cell ? cell->product() : nullptr;
    m_editingProductCell = cell;
}

void ShopDetailViewController::keyboardWillShow()
{
    const auto section = productsSection();
    const int sectionIndex = int(m_rows.dataSource().indexOf(section));
    if (!section || sectionIndex < 0)
        return;
    for (qsizetype row = 0; row < section->rows.size(); ++row) {
        const auto *productRow = dynamic_cast<const ShopDetailProductRow *>(section->rows.at(row).get());
        // Compared by pointer, which works while the rows hold the very products of the list the
        // cell was filled from. If the list has been replaced meanwhile, no row matches and the
        // table does not scroll.
        if (productRow && productRow->product() == m_editingProduct) {
            tableView()->scrollToRowAtIndexPath(pf::IndexPath(sectionIndex, int(row)), pf::TableView::ScrollPosition::Top, true);
            break;
        }
    }
    // The tap that ends editing is enabled only once the keyboard comes up, and keyboardWillHide
    // disables it again.
    dismissTapGesture()->setEnabled(true);
}

void ShopDetailViewController::keyboardWillHide()
{
    m_keyboard.stop();
    dismissTapGesture()->setEnabled(false);
}

// Other notifications

void ShopDetailViewController::formPhoneDidCall(const pf::Notification &notification)
{
    // The notification's object is the id of the shop that was called; calls to other shops are
    // ignored.
    if (!m_shop || notification.object().toString() != m_shop->formId)
        return;
    // The count is raised on a copy, because screens opened from here may hold the former object.
    // Times of "7" become "8". Only the header is refreshed, and the like state is applied again
    // after setForm.
    auto called = m_shop->copy();
    called->times = Rules::raisedTimes(called->times);
    m_shop = called;
    if (m_shopDetailView) {
        m_shopDetailView->setForm(m_shop);
        applyLikeToHeader();
    }
}

void ShopDetailViewController::didChangeMemberStatus(const pf::Notification &notification)
{
    // One change is taken for each opening of the member screen; openMembership registers anew
    // next time.
    pf::NotificationCenter::defaultCenter().removeObserver(this, MemberIntroViewControllerDidChangeStatusNotification);
    m_memberStatus = notification.object().toInt();
    postReloadView();
}

void ShopDetailViewController::didComment(const pf::Notification &notification)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanShopCommentsListViewControllerDidCommentNotification);
    // An invalid object means there is no comment to count. The observer is gone by then either
    // way, and openComments sets it again. Otherwise a copy of the shop takes the new count, for
    // instance 4 becoming 5.
    if (!notification.object().isValid() || !m_shop)
        return;
    auto commented = m_shop->copy();
    ++commented->comments;
    m_shop = commented;
    postReloadView();
}

void ShopDetailViewController::popBackToThisPage()
{
    // The page may no longer be on the navigation stack when the notification comes, so it is
    // looked up before anything is popped.
    if (navigationController() && navigationController()->viewControllers().contains(this))
        navigationController()->popToViewController(this, true);
}

void ShopDetailViewController::confirmButtonTapped()
{
    m_checkout->confirmButtonTapped();
}
