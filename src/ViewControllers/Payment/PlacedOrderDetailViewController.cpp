/*
 * Shows a buyer's order as table sections with a bottom bar of actions and a floating share
 * button. The order is handed over before the view loads, or is fetched by its id, and the table,
 * bar and button are rebuilt from order(). A group-buy order is also polled, and an answer changes
 * only the status of the order already held. Bar actions that alter the order run from
 * confirmThenProcess through processOrder to didProcessOrderWithData, which announces the change
 * and fetches again. Payment, complaint and review screens report back through one-time
 * notification observers.
 */
#include "ViewControllers/Payment/PlacedOrderDetailViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/OrderStatusReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/GroupInfo.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Device/ScreenBrightness.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/ComplainDetailViewController.h"
#include "ViewControllers/Payment/OrderColors.h"
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"
#include "ViewControllers/Payment/OrderDynamicTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupBuyingTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupInfoRow.h"
#include "ViewControllers/Payment/OrderOnlinePaymentViewController.h"
#include "ViewControllers/Payment/OrderQRCodeTableViewCell.h"
#include "ViewControllers/Payment/OrderScreenRegistration.h"
#include "ViewControllers/Payment/PlacedOrderDetailAmountTableViewCell.h"
#include "ViewControllers/Payment/PlacedOrderDetailRules.h"
#include "ViewControllers/Payment/ProductHeaderView.h"
#include "ViewControllers/Payment/ShareDiscountToastView.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewRow.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

namespace {

using Rules = PlacedOrderDetailRules;

const QString kComplainScreen = QStringLiteral("ComplainDetailViewController");
const QString kReviewEditingScreen = QStringLiteral("PlacedOrderReviewEditingViewController");
const QString kReviewDetailScreen = QStringLiteral("PlacedOrderReviewDetailViewController");
const QString kReviewManagementScreen = QStringLiteral("PlacedOrderReviewManagementViewController");
const QString kConversationScreen = QStringLiteral("PublicViewController");
constexpr int kUserConversation = 1;
constexpr int kBackButton = 1;
const QSizeF kShareIconSize(54.5, 61.5);
constexpr qreal kShareIconMargin = 15;

JV_REGISTER_ORDER_VIEW_CONTROLLER(PlacedOrderDetailViewController)

std::shared_ptr<JurvanRow> commonRow(const QString &text, const QString &detail)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(OrderCommonTableViewCell::ClassName);
    row->text = text;
    row->detailText = detail;
    // A fixed height for one line of detail; a caller whose text may need more room replaces it,
    // as the pick-up address row does.
    row->height = OrderCommonTableViewCell::height();
    return row;
}

std::shared_ptr<JurvanRow> orangeRow(const QString &text, const QString &detail)
{
    auto row = commonRow(text, detail);
    row->attributedDetailText =
        AttributedText(detail, {{AttributedText::ForegroundColorAttribute, OrderOrangeColor}});
    return row;
}

} // namespace

PlacedOrderDetailViewController::PlacedOrderDetailViewController(QObject *parent)
    : OrderDetailBaseViewController(parent), ShareFlow(this, this)
{
}

PlacedOrderDetailViewController::~PlacedOrderDetailViewController()
{
    // pushObserving registers handlers that hold a plain pointer to this page, so they must be
    // gone before the page is. This also covers a screen that was opened but never posted its
    // notification.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void PlacedOrderDetailViewController::takeHandOff(const OrderOpening &opening)
{
    // The order has to be in place before viewDidLoad, which chooses between showing it and
    // fetching by id. The just-placed flag is only kept here; viewDidAppear uses it.
    setOrder(opening.order);
    setMaybeShowShareToast(opening.justPlaced);
}

void PlacedOrderDetailViewController::viewDidLoad()
{
    OrderDetailBaseViewController::viewDidLoad();
    // The button must exist before reloadShareIconButton can hide or show it. An order that was
    // handed over is already complete, so the bar, the poll and the button are set up right here;
    // with only an id the page pulls to refresh, and with neither it loads nothing.
    loadShareIconButton();
    if (order()) {
        reloadBottomBar();
        reloadGroupProductStatusRefreshTimerIfNeeded();
        reloadShareIconButton();
    } else if (!orderId().isEmpty()) {
        pullTableViewToRefresh();
    }
}

void PlacedOrderDetailViewController::viewDidAppear(bool animated)
{
    OrderDetailBaseViewController::viewDidAppear(animated);
    if (order() && Rules::raisesBrightness(*order())) {
        pf::ScreenBrightness &screen = pf::ScreenBrightness::main();
        // The old level is read before the screen is raised, otherwise 1.0 would be stored as the
        // level to return to. For example, 0.4 is kept here, the screen goes to 1.0, and
        // viewDidDisappear puts 0.4 back.
        m_brightness = screen.brightness();
        screen.setBrightness(1.0);
    }
    if (!m_maybeShowShareToast)
        return;
    // Cleared before the order is examined, so the offer is considered once, at the first
    // appearance. Coming back from a pushed screen does not raise the toast again, even if the
    // first check found no discount to share.
    m_maybeShowShareToast = false;
    if (order() && order()->shareDiscount()) {
        auto *toast = new ShareDiscountToastView(view()->bounds());
        toast->setDelegate(this);
        view()->addSubview(toast);
    }
}

void PlacedOrderDetailViewController::viewDidDisappear(bool animated)
{
    OrderDetailBaseViewController::viewDidDisappear(animated);
    // Zero means that this page has not raised the brightness, so it leaves the screen as it is.
    // Resetting the field after the restore keeps a second disappearance from overwriting a level
    // set in the meantime.
    if (m_brightness > 0) {
        pf::ScreenBrightness::main().setBrightness(m_brightness);
        m_brightness = 0;
    }
    // A page that left its stack without the pop hook (a list popping back to itself) polls no more.
    pf::MainQueue::post(this, [this] {
        // A page that is merely covered by a pushed screen still has its navigation controller, so
        // its poll goes on and the status is current when the buyer returns.
        if (!navigationController())
            stopGroupProductStatusRefreshTimer();
    });
}

void PlacedOrderDetailViewController::prepareForPopover()
{
    OrderDetailBaseViewController::prepareForPopover();
    stopGroupProductStatusRefreshTimer();
}

void PlacedOrderDetailViewController::didFetchOrderData(const std::shared_ptr<JurvanOrder> &order,
                                                        const ReplyVerdict &verdict)
{
    // The base takes the reply first, because the two calls after it read order(). The verdict is
    // not examined here: after a failed fetch the poll and the button are settled from whatever
    // order the page still holds.
    OrderDetailBaseViewController::didFetchOrderData(order, verdict);
    reloadGroupProductStatusRefreshTimerIfNeeded();
    reloadShareIconButton();
}

// --- Sections -----------------------------------------------------------------------------------

std::shared_ptr<JurvanSection> PlacedOrderDetailViewController::makeSection() const
{
    // Shared defaults: an almost flat header and a transparent separator 10 high. Callers
    // overwrite what differs, as the products section does with its measured header and the facts
    // section with a plain 50 high footer. Each section gets a footer of its own, since a view can
    // stand in only one place.
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = 0.01;
    auto *footer = new SeparatorHeaderFooterView;
    footer->setBackgroundColor(Qt::transparent);
    section->setFooterView(footer);
    section->footerHeight = 10;
    return section;
}

void PlacedOrderDetailViewController::reloadDataSource()
{
    OrderDetailBaseViewController::reloadDataSource();
    const std::shared_ptr<JurvanOrder> shown = order();
    if (!shown)
        return;
    // The order of these calls is the order on the page. A group-buy order adds four sections and
    // any other order three, so the facts section has no fixed index; code that needs a certain
    // section compares the section object instead.
    JurvanTableViewDataSource &sections = dataSource();
    sections.addSectionDataSource(productsSectionOfOrder(*shown));
    sections.addSectionDataSource(buyerSectionOfOrder(*shown));
    if (Rules::isGroupBuy(*shown))
        sections.addSectionDataSource(groupSectionOfOrder(*shown));
    sections.addSectionDataSource(factsSectionOfOrder(*shown));
}

std::shared_ptr<JurvanSection> PlacedOrderDetailViewController::productsSectionOfOrder(const JurvanOrder &order)
{
    auto section = makeSection();
    auto *header = new ProductHeaderView;
    header->setOrder(order, true);
    // Measured only after setOrder, so that the height belongs to this order's header, and it
    // replaces the flat default from makeSection.
    section->headerHeight = header->sizeThatFits(QSizeF()).height();
    section->setHeaderView(header);

    for (const std::shared_ptr<ProductInfo> &info : order.amountedProductInfos()) {
        auto row = std::make_shared<ProductTableViewRow>();
        row->setCellClass(ProductTableViewCell::ClassName);
        row->height = ProductTableViewCell::height();
        if (const QString image = info->image(); !image.isEmpty())
            row->image = image;
        row->text = info->name;
        row->price = Money::fromText(info->price);
        row->amount = order.productAmount.value(info->productId);
        // The tap handler opens the product page from this field; a row without it does not react
        // to a tap.
        row->productInfo = info;
        section->rows.append(row);
    }

    auto total = std::make_shared<JurvanRow>();
    total->setCellClass(PlacedOrderDetailAmountTableViewCell::ClassName);
    const Rules::TotalTexts texts = Rules::totalTexts(order);
    total->text = texts.discount;
    total->detailText = texts.total;
    // The height is worked out from the row's own texts, so both must be set before this call.
    // Without a discount the first text is empty and only the total remains to be measured.
    total->height = PlacedOrderDetailAmountTableViewCell::heightForRow(total);
    section->rows.append(total);

    if (Rules::showsVoucher(order))
        section->rows.append(OrderQRCodeTableViewCell::rowForOrder(order));
    // Every reload builds a new section, so this must be replaced each time: the tap handler
    // compares the tapped section with it, and a stale pointer would make all product rows ignore
    // taps.
    m_productsSection = section;
    return section;
}

std::shared_ptr<JurvanSection> PlacedOrderDetailViewController::buyerSectionOfOrder(const JurvanOrder &order)
{
    auto section = makeSection();
    // Row heights depend on the width the text can wrap in; the page's own width serves while
    // there is no table.
    const qreal width = tableView() ? tableView()->bounds().width() : view()->bounds().width();
    const auto addRow = [&](const QString &hint, const QString &value) {
        auto row = std::make_shared<JurvanRow>();
        row->setCellClass(OrderDynamicTableViewCell::ClassName);
        row->text = hint;
        row->detailText = value;
        row->height = OrderDynamicTableViewCell::heightForRow(row, width);
        section->rows.append(row);
    };
    // The account's user name stands in only when the form data holds no buyer name, so the name
    // is not listed twice. Without a buyer the row is still added, with an empty value.
    if (!order.containsBuyerNameData())
        addRow(JurvanOrder::hintTextOfName(), order.buyer ? order.buyer->userName : QString());
    for (const QString &key : order.sortedDataKeys()) {
        const QString hint = JurvanOrder::hintTextForKey(key);
        // A key without a hint text has no label to show, so its value is left out of the page.
        if (!hint.isEmpty())
            addRow(hint, JurvanAPIUtil::stringOrNilOfData(order.dataValueForKey(key)));
    }
    return section;
}

std::shared_ptr<JurvanSection> PlacedOrderDetailViewController::groupSectionOfOrder(const JurvanOrder &order) const
{
    auto section = makeSection();
    auto row = std::make_shared<OrderGroupInfoRow>();
    row->setCellClass(OrderGroupBuyingTableViewCell::ClassName);
    row->groupInfo = order.groupInfo;
    // An order without group information keeps its row, but at height 0, so the section's
    // structure stays the same.
    row->height = order.groupInfo ? OrderGroupBuyingTableViewCell::heightOfGroupInfo(*order.groupInfo) : 0;
    section->rows.append(row);
    return section;
}

std::shared_ptr<JurvanSection> PlacedOrderDetailViewController::factsSectionOfOrder(const JurvanOrder &order)
{
    auto section = makeSection();
    section->footerHeight = 50;
    section->setFooterView(nullptr);
    section->rows.append(commonRow(QStringLiteral("订单号"), order.orderId));
    // The creation time is formatted only if it is valid; otherwise the row stays and reads "无".
    section->rows.append(commonRow(QStringLiteral("下单时间"), order.createTime.isValid()
                                                                  ? JVSDUtilities::stringFromDate(order.createTime, QString())
                                                                  : QStringLiteral("无")));
    if (!order.payStatusMessage.isEmpty())
        section->rows.append(orangeRow(QStringLiteral("支付方式"), order.payStatusMessage));
    const QString delivery = Rules::deliveryText(order);
    if (!delivery.isEmpty())
        section->rows.append(orangeRow(QStringLiteral("提货方式"), delivery));
    if (order.selfFetch()) {
        auto address = orangeRow(QStringLiteral("提货地址"), Rules::pickUpAddress(order));
        // An address can be longer than one line, so the fixed height from commonRow is replaced
        // by a measured one.
        address->height = OrderCommonTableViewCell::heightForRow(address);
        section->rows.append(address);
    }
    // Both kinds of delivery show the shop's phone, while the address row above is for self-fetch
    // alone. An order with neither gets none of these rows. The number is empty when the item or
    // its owner is missing.
    if (!delivery.isEmpty()) {
        const QString tel = order.item && order.item->owner ? order.item->owner->tel : QString();
        const QString shopId = order.item ? order.item->formId : QString();
        auto phone = orangeRow(QStringLiteral("商家电话"), tel);
        // The block is stored in the row, which may be held longer than the page, hence the
        // guarded pointer. The number and shop id are copied, so a tap uses the values this row
        // was built with even if the order is replaced later.
        QPointer<PlacedOrderDetailViewController> self(this);
        phone->detailTextTappedBlock = [self, tel, shopId] {
            if (self)
                self->callWithTelNumber(tel, shopId);
        };
        section->rows.append(phone);
    }
    // The row appears if either the reason or the seller's memo has text. A reason "A" with a memo
    // "B" reads "A  B" in one cell, and its height is measured from that joined text.
    if (const QString reason = Rules::closingReasonText(order); !reason.isEmpty()) {
        auto row = std::make_shared<JurvanRow>();
        row->setCellClass(OrderDynamicTableViewCell::ClassName);
        row->attributedText = AttributedText(QStringLiteral("关闭理由"), {{AttributedText::FontAttribute, pf::Font::boldSystem(13)}});
        row->detailText = reason;
        row->height = OrderDynamicTableViewCell::heightForRow(row, tableView() ? tableView()->bounds().width() : 0);
        section->rows.append(row);
    }
    return section;
}

void PlacedOrderDetailViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                      const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The total and voucher rows share the section with the products, so the section alone does
    // not identify a product. The cast drops rows of other types, and the comparison with
    // m_productsSection drops product rows found anywhere else.
    const auto row = std::dynamic_pointer_cast<ProductTableViewRow>(rowDataSourceForIndexPath(indexPath));
    if (!row || !row->productInfo || sectionDataSourceForSection(indexPath.section()) != m_productsSection)
        return;
    std::unique_ptr<QObject> page = row->productInfo->productControllerWithShop(order()->item);
    // The product hands back a plain QObject, and only a view controller can be pushed. Ownership
    // passes from page to the new pointer once the cast has succeeded, so there is one owner
    // throughout; if the cast fails, page deletes the object when the method ends.
    if (auto *screen = qobject_cast<pf::ViewController *>(page.get())) {
        page.release();
        FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), this);
    }
}

// --- Bottom bar ---------------------------------------------------------------------------------

void PlacedOrderDetailViewController::reloadBottomBar()
{
    const std::shared_ptr<JurvanOrder> shown = order();
    // The order picks its own actions for its status, with this page as their receiver. Without an
    // order, or in a status without actions, the list is empty and the whole bar is hidden.
    const QList<OrderActionItem> items = shown ? shown->statusBottomItemsForBuyerActor(this) : QList<OrderActionItem>();
    bottomBar()->setBarButtonItems(items);
    bottomBar()->setHidden(items.isEmpty());
    // The share item stands first; the floating share button stands in for it.
    if (shown && shown->shareDiscount())
        setBarButtonItemHidden(true, 0);
    OrderDetailBaseViewController::reloadBottomBar();
}

void PlacedOrderDetailViewController::setBarButtonItemHidden(bool hidden, qsizetype index)
{
    // Works on the buttons the bar holds at this moment, so it has to follow setBarButtonItems. An
    // index past the last button is ignored, which covers a status that offers no actions.
    const QList<PaymentButton *> buttons = bottomBar()->buttonItemView()->buttons();
    if (index < buttons.size())
        buttons.at(index)->setHidden(hidden);
}

// --- Sharing for the discount -------------------------------------------------------------------

void PlacedOrderDetailViewController::loadShareIconButton()
{
    const QRectF bounds = view()->bounds();
    const qreal barTop = bottomBar()->frame().top();
    auto *button = new pf::Button;
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(ShareIconName));
    // The button sits 15 from the right edge and 15 above the bar. In a view 375 wide with the
    // bar's top at 600, its corner is at x = 375 - 15 - 54.5 = 305.5 and y = 600 - 15 - 61.5 =
    // 523.5.
    button->setFrame(QRectF(QPointF(bounds.width() - kShareIconMargin - kShareIconSize.width(),
                                    barTop - kShareIconMargin - kShareIconSize.height()),
                            kShareIconSize));
    // The left and top margins give way when the view is resized, so the button keeps its distance
    // from the right and bottom edges.
    button->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleTopMargin);
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { showShareActionView(); });
    view()->addSubview(button);
    m_shareIconButton = button;
}

// Uses the same shareDiscount() test that hides the first bar item in reloadBottomBar. The two
// must agree, or the share action would be offered twice or not at all.
void PlacedOrderDetailViewController::reloadShareIconButton()
{
    if (m_shareIconButton)
        m_shareIconButton->setHidden(!order() || !order()->shareDiscount());
}

void PlacedOrderDetailViewController::shareButtonTapped(const OrderActionItem &)
{
    showShareActionView();
}

// The bar item, the floating button and the discount toast all end here, so one Weibo binding
// check covers every way to the panel.
void PlacedOrderDetailViewController::showShareActionView()
{
    if (UIViewControllerExtensions::isWeiboBinded(this))
        presentSharePanel(QStringLiteral("ShareGroupProductActionView"));
}

std::optional<ShareContent> PlacedOrderDetailViewController::shareContent(ShareTarget target, pf::View *)
{
    const std::shared_ptr<JurvanOrder> shown = order();
    if (!shown)
        return std::nullopt;
    // Link and texts come from the order itself, whereas image, product and product name come from
    // its last line through the rules. An order without lines still gives content, with those
    // fields empty and a null entity.
    ShareContent content =
        productShareContent(target, shown->shareURL(), shown->shareName(), shown->shareText(), shown->shareDesc());
    content.imageId = Rules::sharedImageId(*shown);
    content.entity = Rules::sharedProduct(*shown);
    content.discountCode = shown->shareCode();
    content.discountProductName = Rules::sharedProductName(*shown);
    return content;
}

void PlacedOrderDetailViewController::shareDiscountToastViewShouldDismiss(ShareDiscountToastView *toast)
{
    fadeOutOverlay(toast);
}

void PlacedOrderDetailViewController::shareDiscountToastViewShouldShare(ShareDiscountToastView *toast)
{
    // Removed at once, without the fade used for a dismissal, so that it does not lie over the
    // panel or message that follows. The toast is the object calling this method, so it is deleted
    // later from the event loop and not in the middle of its own call.
    toast->removeFromSuperview();
    toast->deleteLater();
    const std::shared_ptr<JurvanOrder> shown = order();
    if (shown && !shown->shareCode().isNull())
        showShareActionView();
    else
        showToast(NoShareInfoText);
}

void PlacedOrderDetailViewController::fadeOutOverlay(pf::View *overlay)
{
    // The overlay can be destroyed before the fade ends, for instance along with the page. The
    // guarded pointer turns null then, and the completion does nothing.
    QPointer<pf::View> guard(overlay);
    pf::ViewAnimation::animate(
        kOverlayFadeSeconds, [overlay] { overlay->setAlpha(0); },
        [guard](bool) {
            if (guard) {
                guard->removeFromSuperview();
                guard->deleteLater();
            }
        });
}

void PlacedOrderDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// --- Group-buy poll -----------------------------------------------------------------------------

void PlacedOrderDetailViewController::reloadGroupProductStatusRefreshTimerIfNeeded()
{
    // Called after every fetch, so a timer that is already running is left alone; restarting it
    // would push the next poll back each time. An order that is missing or not a group buy ends
    // the poll.
    if (!order() || !Rules::isGroupBuy(*order()))
        stopGroupProductStatusRefreshTimer();
    else if (!m_pollTimer.isActive())
        startGroupProductStatusRefreshTimer();
}

// The timer is the page's own member: it cannot outlive the page or keep it alive.
void PlacedOrderDetailViewController::startGroupProductStatusRefreshTimer()
{
    m_pollTimer.start(std::chrono::milliseconds(kPollMilliseconds), true, [this] { groupProductStatusRefreshTimerFire(); });
}

void PlacedOrderDetailViewController::stopGroupProductStatusRefreshTimer()
{
    m_pollTimer.stop();
}

void PlacedOrderDetailViewController::groupProductStatusRefreshTimerFire()
{
    if (!order())
        return;
    // Polls overlap on a slow line: an answer older than the one shown must not take the status back.
    const int round = ++m_pollRound;
    QPointer<PlacedOrderDetailViewController> self(this);
    const auto polled = [self, round](const std::optional<qint32> &status) {
        // Say rounds 4 and 5 are both under way and 5 answers first: m_shownPollRound becomes 5,
        // and the late answer of round 4 is dropped because 4 < 5. A reply without a status is
        // dropped before it can move the mark.
        if (!self || !status || !self->order() || round < self->m_shownPollRound)
            return;
        // Recorded before the status is compared, so that an unchanged status counts as the newest
        // answer too and still shuts out older ones.
        self->m_shownPollRound = round;
        if (*status == self->order()->status)
            return;
        // The held order is changed in place. The bar's actions and the table's rows both depend
        // on the status, so both are rebuilt; an equal status returned above and costs no redraw.
        self->order()->status = *status;
        self->reloadBottomBar();
        self->reloadTableView();
    };
    JurvanSDLibraryOrders::getOrderStatus(order()->orderId, ReplyReading::handing(&OrderStatusReply::statusOf, polled));
}

// --- Actions ------------------------------------------------------------------------------------

void PlacedOrderDetailViewController::confirmThenProcess(const QString &question, const OrderCall &call,
                                                         const QString &succeedText)
{
    // The alert may be answered after the page has gone, so the action runs through a guarded
    // pointer. Cancelling carries no handler, and nothing is sent until the buyer confirms.
    QPointer<PlacedOrderDetailViewController> self(this);
    BlockAlert::show(QString(), question, {QStringLiteral("取消"), {}},
                     {{QStringLiteral("确认"), [self, call, succeedText] {
                           if (self)
                               self->processOrder(call, succeedText);
                       }}});
}

void PlacedOrderDetailViewController::processOrder(const OrderCall &call, const QString &succeedText)
{
    // One action at a time: a second confirmation is ignored until didProcessOrderWithData clears
    // the flag. The order is checked here because it is read only now, after the alert, and not
    // when the button was tapped.
    if (m_processing || !order())
        return;
    m_processing = true;
    JVSDUtilitiesToast::showToastInView(view(), ProcessingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<PlacedOrderDetailViewController> self(this);
    setActiveOperation(call(order()->orderId, [self, succeedText](const ReplyVerdict &verdict) {
        // Comes before the check for the page, so the progress toast is taken down even if the
        // page no longer exists.
        JVSDUtilitiesToast::removeToastFromParentView();
        if (self)
            self->didProcessOrderWithData(verdict, succeedText);
    }));
}

void PlacedOrderDetailViewController::didProcessOrderWithData(const ReplyVerdict &verdict,
                                                              const QString &succeedToastText)
{
    // Cleared ahead of the verdict, so that the buyer can try again after a failure as well. A
    // refused action shows its reason and stops there: no notification is posted and the order is
    // not fetched again.
    m_processing = false;
    if (!verdict.accepted()) {
        JVSDUtilitiesToast::showToastInView(view(), verdict.failureText(ProcessFailedText), JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), succeedToastText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
    // Posted at once, not when the toast goes, so that a later toast cannot swallow it.
    pf::NotificationCenter::defaultCenter().post(OrderDidProcessNotification);
    // The order list that listens pops this page; a page still standing shows the new state.
    pf::MainQueue::post(this, [this] {
        // This runs in a later turn of the main queue, after the listeners have had the
        // notification. If one of them has taken the page off the stack, the fetch is skipped. The
        // id falls back to orderId() when no order is held.
        if (navigationController() && navigationController()->viewControllers().contains(this))
            fetchOrderWithId(order() ? order()->orderId : orderId(), true);
    });
}

void PlacedOrderDetailViewController::cancelButtonTapped(const OrderActionItem &)
{
    // The request takes two more strings than an OrderCall passes on, so a small wrapper fills
    // them with empty ones. The refund and confirm requests already have the right shape and are
    // given directly.
    confirmThenProcess(QStringLiteral("是否确认取消订单？"),
                       [](const QString &id, ReplyVerdict::Block done) {
                           return JurvanSDLibraryOrders::cancelOrder(id, QString(), QString(), std::move(done));
                       },
                       QStringLiteral("取消订单成功"));
}

void PlacedOrderDetailViewController::refundButtonTapped(const OrderActionItem &)
{
    confirmThenProcess(QStringLiteral("是否申请退款？"), &JurvanSDLibraryOrders::applyRefundWithOrder,
                       QStringLiteral("已经提交退款申请"));
}

void PlacedOrderDetailViewController::confirmPayButtonTapped(const OrderActionItem &)
{
    confirmThenProcess(QStringLiteral("确认后将无法再退款，是否确认收货？"), &JurvanSDLibraryOrders::confirmPostWithOrder,
                       QStringLiteral("已付款给商家"));
}

void PlacedOrderDetailViewController::finishButtonTapped(const OrderActionItem &)
{
    // Sends the same request as confirmPayButtonTapped; only the question and the success text
    // differ, so a change to that request affects both buttons.
    confirmThenProcess(QStringLiteral("是否确认完成这笔订单？"), &JurvanSDLibraryOrders::confirmPostWithOrder,
                       QStringLiteral("订单已完成"));
}

void PlacedOrderDetailViewController::revertButtonTapped(const OrderActionItem &)
{
    if (!order() || !order()->item)
        return;
    // The sheet's handler holds this pointer by value, so the shop stays alive until the sheet is
    // answered, even if a refresh replaces the order meanwhile.
    const std::shared_ptr<JurvanShop> shop = order()->item;
    auto *sheet = new pf::ActionSheet(QStringLiteral("联系商家"), nullptr, QStringLiteral("取消"), QString(),
                                      {QStringLiteral("电话"), QStringLiteral("私信")});
    // The buttons count up from here in the order given above. If this is 1, then 1 calls the shop
    // and 2 opens a private message, while a lower index does nothing. Without an owner the
    // message choice has no effect.
    const int phoneIndex = sheet->firstOtherButtonIndex();
    QPointer<PlacedOrderDetailViewController> self(this);
    sheet->setDismissHandler([self, shop, phoneIndex](int index) {
        if (!self || index < phoneIndex)
            return;
        if (index == phoneIndex)
            self->callWithTelNumber(shop->owner ? shop->owner->tel : QString(), shop->formId);
        else if (shop->owner)
            self->messageWithUser(shop->owner->user);
    });
    sheet->showInView(view());
}

void PlacedOrderDetailViewController::callWithTelNumber(const QString &tel, const QString &shopId)
{
    // The call is recorded only if both the number and the shop id are known. The block holds
    // copies of the two and no pointer to the page, so it does not depend on the page still being
    // there.
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(tel, [tel, shopId] {
        if (!tel.isEmpty() && !shopId.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(shopId, tel);
    });
    sheet->showInView(view());
}

void PlacedOrderDetailViewController::messageWithUser(const std::shared_ptr<JurvanUser> &user)
{
    if (!user)
        return;
    auto screen = ScreenByName::make(kConversationScreen);
    if (!screen)
        return;
    // The conversation screen is known here by name alone, so its values are set as named
    // properties. The names must match the ones that screen declares, as the compiler cannot check
    // them.
    ScreenByName::set(screen.get(), "taskId", user->userId);
    ScreenByName::set(screen.get(), "taskType", kUserConversation);
    ScreenByName::set(screen.get(), "leftNaviButtonType", kBackButton);
    screen->setTitle(user->userName);
    FramePresenter::push(std::move(screen), this, true);
}

void PlacedOrderDetailViewController::pushObserving(std::unique_ptr<pf::ViewController> screen, const QString &notification,
                                                    const std::function<void()> &handler)
{
    if (!screen)
        return;
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    // A buyer may leave the pushed screen without finishing, and its observer then stays
    // registered. Dropping it before adding a new one keeps the handler from running twice when
    // the screen is opened again.
    center.removeObserver(this, notification);
    // Registered before the push, so nothing the new screen posts is missed. The observer serves
    // one notification: it removes itself first and then runs the handler, so a handler that opens
    // another screen can register afresh.
    center.addObserver(this, notification, [this, notification, handler](const pf::Notification &) {
        pf::NotificationCenter::defaultCenter().removeObserver(this, notification);
        handler();
    });
    FramePresenter::push(std::move(screen), this, true);
}

void PlacedOrderDetailViewController::continueButtonTapped(const OrderActionItem &)
{
    auto screen = ScreenByName::make(QStringLiteral("OrderOnlinePaymentViewController"));
    if (!screen)
        return;
    ScreenByName::set(screen.get(), "order", QVariant::fromValue(order()));
    // Turns the payment screen's own notification into the general one that
    // didProcessOrderWithData posts too, so a listener needs to know just one name. The complaint
    // screen is handled in the same way.
    pushObserving(std::move(screen), OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
                  [] { pf::NotificationCenter::defaultCenter().post(OrderDidProcessNotification); });
}

void PlacedOrderDetailViewController::complainButtonTapped(const OrderActionItem &)
{
    auto screen = ScreenByName::make(kComplainScreen);
    if (!screen)
        return;
    ScreenByName::set(screen.get(), "order", QVariant::fromValue(order()));
    pushObserving(std::move(screen), ComplainDetailViewController::DidComplainNotification,
                  [] { pf::NotificationCenter::defaultCenter().post(OrderDidProcessNotification); });
}

void PlacedOrderDetailViewController::refreshAfterReview()
{
    // Posted to the main queue so that the refresh starts after the notification has been
    // delivered, not inside the review screen's call.
    pf::MainQueue::post(this, [this] { pullTableViewToRefresh(); });
}

void PlacedOrderDetailViewController::requestReviewButtonTapped(const OrderActionItem &)
{
    // Writing and checking a review share openReviewScreen. They differ in the screen for a single
    // line and in the notification, which also tells that method which of the two was asked for.
    openReviewScreen(kReviewEditingScreen, PlacedOrderReviewEditingViewControllerDidReviewNotification);
}

void PlacedOrderDetailViewController::checkReviewButtonTapped(const OrderActionItem &)
{
    openReviewScreen(kReviewDetailScreen, PlacedOrderReviewDetailViewControllerDidRemoveNotification);
}

// Several reviewed lines open the order's review list; one line opens its own screen, whose
// notification refreshes the page. A review written in the list refreshes it too.
void PlacedOrderDetailViewController::openReviewScreen(const QString &singleLineScreen, const QString &notification)
{
    if (!order())
        return;
    const QList<std::shared_ptr<ProductInfo>> products = order()->amountedProductInfos();
    // With three lines the management list opens for both buttons, and it is observed only when a
    // review is to be written. With one line the screen named by the caller opens and is observed
    // in either case.
    const bool several = products.size() >= 2;
    auto screen = ScreenByName::make(several ? kReviewManagementScreen : singleLineScreen);
    if (!screen)
        return;
    ScreenByName::set(screen.get(), "order", QVariant::fromValue(order()));
    if (several && notification != PlacedOrderReviewEditingViewControllerDidReviewNotification) {
        FramePresenter::push(std::move(screen), this, true);
        return;
    }
    // At this point there is at most one line, so last() is that line. The list may also be empty,
    // and then the screen receives the order alone.
    if (!several && !products.isEmpty())
        ScreenByName::set(screen.get(), "productInfo", QVariant::fromValue(products.last()));
    pushObserving(std::move(screen), notification, [this] { refreshAfterReview(); });
}
