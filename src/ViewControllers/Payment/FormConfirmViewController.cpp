/*
 * Runs the order confirmation: it shows the shop, the buyer's details, the choices and the totals,
 * places the order and passes it on to online payment or to the opener. Changes go into the fields
 * first and are shown by reloadTableView, which rebuilds the sections from them, and
 * reloadBottomBar. Placing is a chain of asynchronous steps tracked by m_placing: read the newest
 * orders, keep a record on the device, send, and search for the order if the answer is unclear.
 * Replies in that chain act only if the screen still exists and m_placing still names their step.
 */
#include "ViewControllers/Payment/FormConfirmViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Catalog/ProductShareStat.h"
#include "Core/API/Catalog/ShareCodeCheck.h"
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/API/Commerce/OrderPlacementVerdict.h"
#include "Core/API/Commerce/PendingOrderPlacings.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Commerce/ShopReply.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Touch.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/DiscountCodeVerifyCell.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"
#include "ViewControllers/Payment/FormConfirmTextViewTableViewCell.h"
#include "ViewControllers/Payment/FormConfirmVerifyTableViewCell.h"
#include "ViewControllers/Payment/OrderConfirmChecks.h"
#include "ViewControllers/Payment/OrderConfirmTotals.h"
#include "ViewControllers/Payment/OrderPlacement.h"
#include "ViewControllers/Payment/PaymentCheckedTableViewCell.h"
#include "ViewControllers/Payment/PhoneVerificationNotifications.h"
#include "ViewControllers/Payment/PhoneVerificationViewController.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"

#include <algorithm>
#include <iterator>

JV_REGISTER_VIEW_CONTROLLER(FormConfirmViewController)

FormConfirmViewController::FormConfirmViewController(QObject *parent) : PaymentSectionsTableViewController(parent)
{
    setTitle(TitleText);
    // The follower gets functions instead of views, so the table and the edited text view are
    // looked up when the keyboard moves; neither has to exist while the constructor runs.
    m_keyboard.setInsetView([this] { return tableView(); });
    m_keyboard.setEditedRect(
        [this]() -> std::optional<QRectF> {
            // The focus check is needed because m_editingTextView can still name a text view whose
            // editing has ended: the address and memo cells do not clear it.
            if (!m_editingTextView || !m_editingTextView->isFirstResponder())
                return std::nullopt;
            // The caret is followed rather than the whole text view, and it is converted to the
            // coordinates of the table, which is the view being inset.
            return m_editingTextView->convertRectTo(
                m_editingTextView->caretRect(m_editingTextView->selectedRange().location), tableView());
        },
        KeyboardFollower::Landing::Middle);
    m_keyboard.setWillShow([this](const KeyboardMove &move) { moveBottomBarWithKeyboard(move); });
    m_keyboard.setWillHide([this](const KeyboardMove &move) { moveBottomBarWithKeyboard(move); });
}

FormConfirmViewController::FormConfirmViewController(const QString &formId, const QVariantMap &countInfo,
                                                     const Products &products, QObject *parent)
    : FormConfirmViewController(parent)
{
    // Both fields are assigned directly because setProducts then derives the lines and the
    // turnover once, from the complete data.
    m_formId = formId;
    m_countInfo = countInfo;
    setProducts(products);
}

FormConfirmViewController::~FormConfirmViewController()
{
    // The observers registered by this class capture this, so they must be gone before the object
    // is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Setup -----------------------------------------------------------------------------------------

void FormConfirmViewController::setCountInfo(const QVariantMap &countInfo)
{
    // The lines depend on both the counts and the products, so either setter recomputes them and
    // the turnover. The two can be called in any order; the result is complete after the second.
    m_countInfo = countInfo;
    m_lines = OrderQuantities::lines(m_products, m_countInfo);
    m_turnover = OrderConfirmTotals::turnover(m_lines);
}

void FormConfirmViewController::setProducts(const Products &products)
{
    m_products = products;
    m_lines = OrderQuantities::lines(m_products, m_countInfo);
    m_turnover = OrderConfirmTotals::turnover(m_lines);
}

void FormConfirmViewController::takeHandOff(const OrderDraft &draft)
{
    setFormId(draft.shopId);
    setCountInfo(draft.countInfo);
    // Null entries of the draft are dropped while the order of the rest is kept: a draft of A,
    // null, B gives A, B. The share discount depends on that order, since it looks at the last
    // product.
    Products products;
    std::copy_if(draft.products.cbegin(), draft.products.cend(), std::back_inserter(products),
                 [](const auto &product) { return product != nullptr; });
    setProducts(products);
    setIsCashEnabled(draft.cashEnabled);
    setIsGroupProductOrder(draft.groupProductOrder);
    setIsToHomeEnabled(draft.toHomeEnabled);
    setIsSelfFetchEnabled(draft.selfFetchEnabled);
}

QVariantList FormConfirmViewController::productRecords() const
{
    // The products are wrapped as coding pointers, the form that setProductRecords casts back.
    QVariantList records;
    for (const auto &product : m_products)
        records.append(QVariant::fromValue(pf::CodingPtr(product)));
    return records;
}

void FormConfirmViewController::setProductRecords(const QVariantList &records)
{
    // A record that is null or holds another type is left out, so restoring can give fewer
    // products than there were records but adds no null ones.
    Products products;
    for (const QVariant &record : records)
        if (auto product = std::dynamic_pointer_cast<JurvanProduct>(record.value<pf::CodingPtr>()))
            products.append(product);
    setProducts(products);
}

bool FormConfirmViewController::shareDiscountSupported() const
{
    // The last product alone decides, and it is also the one that the share statistics and the
    // code check ask about. The order of the tests matters: last() must not be called on an empty
    // list, nor a null product read.
    return m_isGroupProductOrder && !m_products.isEmpty() && m_products.last() && m_products.last()->type == 2
           && m_products.last()->shareDiscount;
}

void FormConfirmViewController::viewDidLoad()
{
    PaymentSectionsTableViewController::viewDidLoad();
    // The bar is made before the first reloads, because reloadBottomBar does nothing without it
    // and reloadTableView takes its height off the table. Share support is passed in once here, so
    // the products have to be set before the view loads.
    m_bottomBar = new ConfirmBottomBar(TitleText, shareDiscountSupported(), false, this,
                                       [this](pf::Control *) { confirmButtonTapped(); });
    view()->addSubview(m_bottomBar);
    if (shareDiscountSupported())
        fetchShareStat();
    // A payment row and a delivery row are selected at the same time, which single selection would
    // not allow. That only one row per section stays chosen is ensured in the selection handler.
    tableView()->setAllowsMultipleSelection(true);
    dismissTapGesture()->setDelegate(this);
    reloadBottomBar();
    reloadTableView();
    // A shop that already has its fields is used as it is. One without them is fetched if there is
    // an id; with no id either, the screen tells the buyer and pops itself.
    if (m_form && !m_form->fields.isEmpty())
        return;
    if (!m_formId.isEmpty()) {
        fetchForm();
        return;
    }
    QPointer<FormConfirmViewController> self(this);
    JVSDUtilitiesToast::showToastInView(view(), NoShopText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter, [self] {
        if (self && self->navigationController())
            self->navigationController()->popViewController(true);
    });
}

void FormConfirmViewController::fetchForm()
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<FormConfirmViewController> self(this);
    setActiveOperation(JurvanSDLibraryShops::getFormWithFormId(
        m_formId, ShopReply::judging([self](const std::shared_ptr<JurvanShop> &form, const ReplyVerdict &) {
            // The toast is removed before the check of self, because it has to go even if the
            // screen was destroyed while the request ran. The QPointer is null by then, so the
            // late reply touches nothing.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->formDidArrive(form);
        })));
}

void FormConfirmViewController::formDidArrive(const std::shared_ptr<JurvanShop> &form)
{
    if (!form) {
        showToast(FetchFailedText, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    setForm(form);
    pf::MainQueue::post(this, [this] { reloadBottomBar(); });
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void FormConfirmViewController::setForm(const std::shared_ptr<JurvanShop> &form)
{
    m_form = form;
    if (!form)
        return;
    // The shop's stored contact data replaces what the screen held, whereas a null shop leaves it
    // alone. An empty phone gets the verify title, a filled one the change title, and in both
    // cases the button is active again until a verification succeeds.
    m_phone = form->phone();
    m_phoneStatus = m_phone.isEmpty() ? VerifyPhoneTitle : ChangePhoneTitle;
    m_shouldVerifyPhone = true;
    m_addr = form->addr();
    m_memo = form->memoOfData();
}

void FormConfirmViewController::fetchShareStat()
{
    QPointer<FormConfirmViewController> self(this);
    JurvanSDLibraryProducts::getProductShareStat(
        m_products.last()->productId,
        ReplyReading::handing(&ProductShareStat::ofReply, [self](const std::optional<ProductShareStat> &stat) {
            // Without a readable reply the bar keeps the figures it had, and the buyer is told
            // nothing.
            if (!self || !stat)
                return;
            self->m_inviteCount = stat->inviteCount;
            self->m_inviteDiscount = stat->inviteDiscount;
            self->reloadBottomBar();
        }));
}

// The table --------------------------------------------------------------------------------------

void FormConfirmViewController::applyOnlineOffer()
{
    m_onlineOffer = OnlinePaymentOffer::of(OnlinePaymentOffer::current(m_form && m_form->onlinePaymentEnabled));
    // The offer may leave this open, and then the earlier value stands. It has to be settled
    // before the payment default is applied, which depends on it.
    if (m_onlineOffer.hasPaymentClient)
        m_hasPaymentClient = *m_onlineOffer.hasPaymentClient;
    m_choices.applyPaymentDefault(m_hasPaymentClient, m_isCashEnabled);
    m_choices.applyDeliveryDefault(m_isToHomeEnabled, m_isSelfFetchEnabled);
}

FormConfirmSections::State FormConfirmViewController::sectionsState()
{
    FormConfirmSections::State state;
    state.form = m_form;
    state.products = m_products;
    state.lines = m_lines;
    state.phone = m_phone;
    state.phoneStatus = m_phoneStatus;
    state.addr = m_addr;
    state.memo = m_memo;
    state.discountCode = m_discountCode;
    state.isCashEnabled = m_isCashEnabled;
    state.isToHomeEnabled = m_isToHomeEnabled;
    state.isSelfFetchEnabled = m_isSelfFetchEnabled;
    state.isGroupProductOrder = m_isGroupProductOrder;
    state.shareDiscountSupported = shareDiscountSupported();
    state.onlineOffer = m_onlineOffer;
    state.turnover = m_turnover;
    state.discount = m_discount;
    state.tableWidth = tableView() ? tableView()->bounds().width() : view()->bounds().width();
    return state;
}

void FormConfirmViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    // The offer depends on whether the shop takes online payment, so the defaults wait for the
    // shop. They come before sectionsState, which copies the offer.
    if (m_form)
        applyOnlineOffer();
    // The same row objects go into the table and stay in m_built; comparing a tapped row with
    // m_built by pointer works only because of this.
    m_built = FormConfirmSections::build(sectionsState());
    for (const auto &section : m_built.sections)
        dataSource->addSectionDataSource(section);
}

void FormConfirmViewController::reloadTableView()
{
    // The sections are rebuilt even while there is no table; the steps after the check need one.
    reloadDataSource();
    if (!tableView())
        return;
    tableView()->reloadData();
    // Each setter moves one edge only. In a view 568 high, with a navigation bar of 64 and a
    // bottom bar of 50, the table runs from 64 to 518 and is 454 high.
    QRectF frame = view()->bounds();
    frame.setTop(navigationBar()->frame().height());
    if (m_bottomBar)
        frame.setBottom(frame.bottom() - m_bottomBar->frame().height());
    tableView()->setFrame(frame);
    // The choices live in m_choices, not in the rows, so they outlast the rebuild and are applied
    // to the new rows here.
    selectChosenRows();
}

void FormConfirmViewController::reloadBottomBar()
{
    if (!m_bottomBar)
        return;
    m_bottomBar->setTotal(OrderConfirmTotals::total(m_turnover, m_discount), m_discount);
    m_bottomBar->setInviteCount(m_inviteCount, m_inviteDiscount);
    placeBottomBar();
}

// Against the bottom edge, or on the keyboard while it shows, so that "确认下单" stays in reach.
void FormConfirmViewController::placeBottomBar()
{
    const QRectF bar = m_bottomBar->frame();
    // With a view 568 high, a keyboard of 216 and a bar of 50, the top is 302; with a keyboard
    // height of 0 it is 518.
    const qreal top = view()->bounds().height() - m_keyboard.keyboardHeight() - bar.height();
    m_bottomBar->setFrame(QRectF(QPointF(bar.left(), top), bar.size()));
}

// Selection --------------------------------------------------------------------------------------

pf::IndexPath FormConfirmViewController::indexPathForRow(const std::shared_ptr<JurvanRow> &row)
{
    const auto &sections = dataSource().dataSource();
    // A null or absent row gives the default path, which selectRow and deselectRow recognise as
    // invalid, so choosing a row that the table does not show does nothing. The index is signed:
    // with no sections it starts at -1 and the loop does not run.
    for (qsizetype s = sections.size() - 1; row && s >= 0; --s) {
        if (const qsizetype at = sections.at(s)->rows.indexOf(row); at >= 0)
            return pf::IndexPath(int(s), int(at));
    }
    return pf::IndexPath();
}

void FormConfirmViewController::selectRow(const std::shared_ptr<JurvanRow> &row)
{
    if (const pf::IndexPath path = indexPathForRow(row); path.isValid())
        tableView()->selectRowAtIndexPath(path, true, pf::TableView::ScrollPosition::None);
}

void FormConfirmViewController::deselectRow(const std::shared_ptr<JurvanRow> &row)
{
    if (const pf::IndexPath path = indexPathForRow(row); path.isValid())
        tableView()->deselectRowAtIndexPath(path, true);
}

void FormConfirmViewController::selectChosenRows()
{
    selectRow(isPayOnline() ? m_built.onlineRow : m_built.cashRow);
    selectRow(isSellerDelivery() ? m_built.sellerDeliveryRow : m_built.buyerDeliveryRow);
}

// The table has no will-select hook: a refused selection is taken back at once, and a refused
// deselection (a tap on the chosen row) is selected again.
void FormConfirmViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    // Editing ends first, so that typed text is stored before the tap changes anything else.
    postResignFirstResponder();
    const auto section = dataSource().sectionDataSourceForSection(indexPath.section());
    const auto row = dataSource().rowDataSourceForIndexPath(indexPath);
    // The section is tested for null first, since paymentSection may be null too and two nulls
    // would match.
    if (section && section == m_built.paymentSection) {
        // Without a payment client online payment cannot be chosen. Returning here leaves
        // m_choices and the cash row as they were.
        if (row == m_built.onlineRow && !m_hasPaymentClient) {
            tableView->deselectRowAtIndexPath(indexPath, false);
            return;
        }
        // The other row is deselected by hand because the table allows several selections. This
        // relies on a deselection made from code not being reported to
        // tableViewDidDeselectRowAtIndexPath, which would select the row again.
        deselectRow(row == m_built.onlineRow ? m_built.cashRow : m_built.onlineRow);
        m_choices.choosePayOnline(row == m_built.onlineRow);
    } else if (section && section == m_built.deliverySection) {
        deselectRow(row == m_built.sellerDeliveryRow ? m_built.buyerDeliveryRow : m_built.sellerDeliveryRow);
        m_choices.chooseSellerDelivery(row == m_built.sellerDeliveryRow);
    } else if (!dynamic_cast<PaymentCheckedTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath))) {
        // Outside the two choice sections, only a row with a checkable cell keeps its selection.
        tableView->deselectRowAtIndexPath(indexPath, false);
    }
}

void FormConfirmViewController::tableViewDidDeselectRowAtIndexPath(pf::TableView *tableView,
                                                                   const pf::IndexPath &indexPath)
{
    // With multiple selection a tap on a chosen row deselects it, which would leave payment or
    // delivery without a visible choice.
    tableView->selectRowAtIndexPath(indexPath, false, pf::TableView::ScrollPosition::None);
}

void FormConfirmViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    postResignFirstResponder();
}

void FormConfirmViewController::postResignFirstResponder()
{
    // The cells observe the name alone and ignore the sender. confirmButtonTapped counts on them
    // ending their editing before this returns, as the typed text is stored on that path.
    pf::NotificationCenter::defaultCenter().post(FormConfirmViewControllerRequestResignFirstResponderNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}









// Editing ----------------------------------------------------------------------------------------

void FormConfirmViewController::cellDidBeginEditing(PaymentTextViewTableViewCell *cell)
{
    m_editingTextView = cell->textView();
    // The dismissing tap is switched on for the time of editing and off again when it ends.
    dismissTapGesture()->setEnabled(true);
}

void FormConfirmViewController::cellDidEndEditing(PaymentTextViewTableViewCell *cell)
{
    dismissTapGesture()->setEnabled(false);
    const auto *textCell = dynamic_cast<FormConfirmTextViewTableViewCell *>(cell);
    if (!textCell)
        return;
    // The cell is recognised by its row, so its text is taken only while that row belongs to the
    // current m_built. Editing therefore has to end before a reload replaces the rows.
    if (textCell->row() == m_built.addrRow)
        m_addr = cell->textView()->text();
    else if (textCell->row() == m_built.memoRow)
        m_memo = cell->textView()->text();
}

void FormConfirmViewController::cellDidEndEditing(FormConfirmVerifyTableViewCell *cell)
{
    if (cell->row() == m_built.phoneRow)
        m_phone = cell->textField()->text();
}

void FormConfirmViewController::viewWillAppear(bool animated)
{
    PaymentSectionsTableViewController::viewWillAppear(animated);
    // The follower runs only between appearing and disappearing, so a keyboard raised on a screen
    // pushed above does not move this screen's bar.
    m_keyboard.start();
}

// Back here from the payment of an order just placed, left unpaid: the order exists, so the
// confirmation is not offered again; the opener goes on to the order, where "继续付款" waits.
void FormConfirmViewController::viewDidAppear(bool animated)
{
    PaymentSectionsTableViewController::viewDidAppear(animated);
    // m_announced keeps the opener from being told twice. The payment screen's observer is removed
    // first, since it is the other way to announce the same order.
    if (m_placing == Placing::Placed && m_placedOrder && !m_announced) {
        pf::NotificationCenter::defaultCenter().removeObserver(this, OrderOnlinePaymentViewControllerDidPlaceOrderNotification);
        announce(QVariant::fromValue(m_placedOrder));
    }
}

void FormConfirmViewController::moveBottomBarWithKeyboard(const KeyboardMove &move)
{
    if (!m_bottomBar)
        return;
    pf::ViewAnimation::animate(move.seconds, [this] { placeBottomBar(); });
}

bool FormConfirmViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer,
                                                                    const pf::Touch &touch)
{
    if (recognizer != dismissTapGesture() || !m_bottomBar)
        return PaymentSectionsTableViewController::gestureRecognizerShouldReceiveTouch(recognizer, touch);
    // Touches on the bottom bar are kept from the dismissing tap, so a tap on its button while
    // text is edited goes to the button, whose handler ends the editing itself. The touch position
    // is in window coordinates and is mapped into the bar first.
    const QPoint at = m_bottomBar->mapFrom(m_bottomBar->window(), touch.windowPosition.toPoint());
    return !m_bottomBar->rect().contains(at);
}

bool FormConfirmViewController::gestureRecognizerShouldRecognizeSimultaneously(pf::GestureRecognizer *recognizer,
                                                                               pf::GestureRecognizer *other)
{
    // The dismissing tap may run together with other gestures, so it need not block them while
    // text is edited.
    return recognizer == dismissTapGesture()
           || PaymentSectionsTableViewController::gestureRecognizerShouldRecognizeSimultaneously(recognizer, other);
}

void FormConfirmViewController::viewWillDisappear(bool animated)
{
    PaymentSectionsTableViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

// Phone verification -----------------------------------------------------------------------------

void FormConfirmViewController::cellDidClickVerifyButton(FormConfirmVerifyTableViewCell *)
{
    // Once a phone has been verified the button does nothing until setForm puts the shop's phone
    // back.
    if (!m_shouldVerifyPhone || !navigationController())
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // A buyer can come back without verifying and tap again; removing the old observer first keeps
    // didVerify from running twice for one verification.
    center.removeObserver(this, PhoneVerificationViewControllerDidVerifyNotification);
    center.addObserver(this, PhoneVerificationViewControllerDidVerifyNotification,
                       [this](const pf::Notification &note) { didVerify(note); });
    auto *screen = new PhoneVerificationViewController(m_phone, true);
    screen->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(screen, true);
}

void FormConfirmViewController::didVerify(const pf::Notification &notification)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, PhoneVerificationViewControllerDidVerifyNotification);
    const QVariant object = notification.object();
    // The phone may arrive as text or as a number, and a number is turned into its text. An object
    // that is neither leaves the phone empty.
    const bool isText = object.typeId() == QMetaType::QString || object.canConvert<double>();
    m_phone = isText ? object.toString() : QString();
    m_phoneStatus = VerifiedPhoneTitle;
    m_shouldVerifyPhone = false;
    pf::MainQueue::post(this, [this] { reloadTableView(); });
    // This screen is named as the target, so whatever lies above it is popped, not just the top
    // screen.
    if (navigationController())
        navigationController()->popToViewController(this, true);
}

// Share discount code ----------------------------------------------------------------------------

void FormConfirmViewController::discountCodeVerifyCellWillBeginEditing(DiscountCodeVerifyCell *, pf::TextView *textView)
{
    m_editingTextView = textView;
    dismissTapGesture()->setEnabled(true);
}

void FormConfirmViewController::discountCodeVerifyCellDidEndEditing(DiscountCodeVerifyCell *, pf::TextView *)
{
    // Clearing this leaves the keyboard follower without a caret to keep in view.
    m_editingTextView = nullptr;
    dismissTapGesture()->setEnabled(false);
}

void FormConfirmViewController::discountCodeVerifyCellDidTapButton(DiscountCodeVerifyCell *cell)
{
    const QString code = cell->textField()->text();
    if (code.isEmpty()) {
        showToast(NoCodeText, JVSDUtilitiesToast::kGravityBottom);
        return;
    }
    cell->textField()->resignFirstResponder();
    checkShareCode(code);
}

void FormConfirmViewController::checkShareCode(const QString &code)
{
    // The check needs a product to ask about; without one nothing is sent and the screen is not
    // locked.
    if (m_products.isEmpty() || !m_products.last())
        return;
    const JurvanProduct &product = *m_products.last();
    // A product without an entry in the allowed counts gives 0 here.
    const qint32 amount = OrderQuantities::allowedCounts(m_lines).value(product.productId);
    // The table and the bar stay locked until the reply, so the order cannot be confirmed while
    // its discount is undecided.
    tableView()->setUserInteractionEnabled(false);
    m_bottomBar->setUserInteractionEnabled(false);
    JVSDUtilitiesToast::showToastInView(view(), CheckingCodeText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<FormConfirmViewController> self(this);
    JurvanSDLibraryProducts::getProductDiscount(
        product.productId, code, amount,
        ReplyReading::handing(&ShareCodeCheck::ofReply, [self, code](const ShareCodeCheck &check) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->shareCodeDidCheck(code, check);
        }));
}

void FormConfirmViewController::shareCodeDidCheck(const QString &code, const ShareCodeCheck &check)
{
    // The lock is lifted before the outcome is looked at, so no branch can leave the screen
    // locked.
    tableView()->setUserInteractionEnabled(true);
    m_bottomBar->setUserInteractionEnabled(true);
    switch (check.outcome) {
    case ShareCodeCheck::Outcome::Failed:
        showToast(CodeCheckFailedText, JVSDUtilitiesToast::kGravityCenter);
        return;
    case ShareCodeCheck::Outcome::Accepted:
        // Only an accepted code changes the discount. After a failed check or a refusal, a code
        // accepted earlier and its discount stay in force.
        m_discount = check.discount;
        m_discountCode = code;
        reloadTableView();
        reloadBottomBar();
        return;
    case ShareCodeCheck::Outcome::Refused:
        (new pf::AlertView(QString(), check.message.isEmpty() ? WrongCodeText : check.message, nullptr,
                           QStringLiteral("确定")))
            ->show();
        return;
    }
}

// Placing the order ------------------------------------------------------------------------------

void FormConfirmViewController::confirmButtonTapped()
{
    // What is being typed counts: editing ends first and leaves its text.
    postResignFirstResponder();
    // One confirmation makes one order: taps while it is placed are ignored, after an unknown
    // outcome a tap asks again whether the order was made, and an order placed for online payment
    // is offered for payment again.
    if (m_placing == Placing::Unknown) {
        searchPlacedOrder();
        return;
    }
    // m_sentPayOnline records how the order was sent, so changing the selected row afterwards does
    // not matter here.
    if (m_placing == Placing::Placed && m_sentPayOnline && m_placedOrder) {
        openOnlinePayment(m_placedOrder);
        return;
    }
    if (m_placing != Placing::None)
        return;
    // A null string means no objection, so the test is isNull and not isEmpty. The quantities are
    // checked only if the contact and payment data passed, and the buyer sees one message at a
    // time.
    QString failure = OrderConfirmChecks::failure({m_phone, m_addr, m_isGroupProductOrder, isPayOnline(), m_isCashEnabled});
    if (failure.isNull())
        failure = OrderQuantities::failure(m_lines);
    if (!failure.isNull()) {
        showToast(failure, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    // The notice appears once per device, as its key is written as soon as it is shown. The order
    // is not placed here: clickedButtonAtIndex goes on with it, and m_placing stays None until
    // then.
    if (m_isGroupProductOrder && defaults.stringForKey(GroupNoticeKey).isEmpty()) {
        auto *alert = new pf::AlertView(QString(), GroupNoticeText, this, GroupNoticeButton);
        alert->show();
        defaults.setObject(QStringLiteral("1"), GroupNoticeKey);
        defaults.synchronize();
        return;
    }
    payWithOnline(isPayOnline());
}

void FormConfirmViewController::clickedButtonAtIndex(pf::AlertView *, int)
{
    // The state is checked again because time passes while the notice is open, and a second
    // placing must not start.
    if (m_placing == Placing::None)
        payWithOnline(isPayOnline());
}

// Before anything leaves, the buyer's newest orders settle an earlier placing of the same shop and
// products whose outcome is unknown, and mark where this placing's order would show up.
void FormConfirmViewController::payWithOnline(bool payOnline)
{
    // The state changes before the request goes out, so further taps are ignored. The payment
    // choice is fixed at the same time, because its row could change while replies are awaited.
    m_placing = Placing::Preparing;
    m_sentPayOnline = payOnline;
    JVSDUtilitiesToast::showToastInView(view(), PlacingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<FormConfirmViewController> self(this);
    setActiveOperation(PlacedOrderSearch::newestOrders([self](const OrderPageReply &page) {
        if (!self)
            JVSDUtilitiesToast::removeToastFromParentView();
        else if (self->m_placing == Placing::Preparing)
            self->newestOrdersDidArrive(page);
    }));
}

QString FormConfirmViewController::placedFormId() const
{
    // The loaded shop's id wins over the one the screen was opened with. Together with the counts
    // it is the key under which a pending placing is kept and found.
    return m_form ? m_form->formId : m_formId;
}

void FormConfirmViewController::newestOrdersDidArrive(const OrderPageReply &page)
{
    const QMap<QString, qint32> counts = OrderQuantities::allowedCounts(m_lines);
    const std::optional<PendingOrderPlacings::Entry> earlier = PendingOrderPlacings().find(placedFormId(), counts);
    // An earlier placing of the same shop and products replaces the current one, including its
    // payment choice, and is judged with the page just read. Nothing new is sent on this path.
    if (earlier && page.succeeded) {
        m_sent = earlier->placing;
        m_sentPayOnline = earlier->payOnline;
        placedOrderSearchDidFinish(page);
        return;
    }
    // Without the page there is no picture of the orders before this one to compare with later, so
    // nothing is sent. The state goes back to None and the next tap starts over.
    if (!page.succeeded) {
        JVSDUtilitiesToast::removeToastFromParentView();
        m_placing = Placing::None;
        if (page.signInNeeded)
            JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(this);
        else
            showToast(page.message.isEmpty() ? OrderPlacementVerdict::FailedText : page.message,
                      JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    m_sent = PlacedOrderSearch::before(placedFormId(), counts, page);
    QPointer<FormConfirmViewController> self(this);
    const PendingOrderPlacings::Entry entry{m_sent, pf::Clock::now(), m_sentPayOnline};
    // The record is written before the order is sent, so that a placing cut off midway is found at
    // the next attempt. A refusal to keep it and a failed write both end in placingWasKept(false),
    // which sends nothing.
    const bool kept = PendingOrderPlacings().keep(entry, [self, entry](bool written) {
        if (!self) {
            // The screen went away before sending, so no order left. A record kept here would make
            // the next confirmation search for an order that was not placed.
            PendingOrderPlacings().remove(entry.placing.formId, entry.placing.counts);
            JVSDUtilitiesToast::removeToastFromParentView();
        } else if (self->m_placing == Placing::Preparing) {
            self->placingWasKept(written);
        }
    });
    if (!kept)
        placingWasKept(false);
}

void FormConfirmViewController::placingWasKept(bool written)
{
    if (written) {
        sendPlacing();
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    m_placing = Placing::None;
    showToast(OrderPlacementVerdict::FailedText, JVSDUtilitiesToast::kGravityCenter);
}

void FormConfirmViewController::sendPlacing()
{
    m_placing = Placing::Sending;
    const QString rev = m_form ? m_form->rev : QString();
    QPointer<FormConfirmViewController> self(this);
    // The shop id and the counts come from m_sent, as in the kept record, so a later search or
    // removal uses the same key as the order that went out.
    const auto operation = JurvanSDLibraryOrders::placeOrderWithFormId(
        m_sent.formId, rev, OrderPlacement::orderInfo(m_phone, m_addr, m_memo, isSellerDelivery()), m_sent.counts,
        OrderPlacement::productTypes(m_products), m_sentPayOnline, OrderPlacement::codes(m_discountCode),
        OrderPlacementVerdict::judging([self](const OrderPlacementVerdict &verdict) {
            // If the screen is gone only the toast is removed. The record stays on the device, and
            // the next placing of the same shop and products settles it.
            if (!self)
                JVSDUtilitiesToast::removeToastFromParentView();
            else if (self->m_placing == Placing::Sending)
                self->placeOrderDidFinish(verdict);
        }));
    setActiveOperation(operation);
    // A reply that never comes leaves the outcome as open as a lost one.
    m_answerBound.start(kAnswerBound, false, [this, operation] {
        if (m_placing != Placing::Sending)
            return;
        // The state moves on before the cancel: if cancelling calls the reply handler, it no
        // longer finds Sending and does nothing.
        m_placing = Placing::Searching;
        if (operation)
            operation->cancel();
        searchPlacedOrder();
    });
}

void FormConfirmViewController::placeOrderDidFinish(const OrderPlacementVerdict &verdict)
{
    m_answerBound.stop();
    JVSDUtilitiesToast::removeToastFromParentView();
    // A refusal means there is no order, so the record goes and the buyer may try again. An
    // unknown outcome keeps the record and starts the search.
    switch (verdict.kind) {
    case OrderPlacementVerdict::Kind::Placed:
        orderWasPlaced(verdict.order);
        return;
    case OrderPlacementVerdict::Kind::Refused:
        PendingOrderPlacings().remove(m_sent.formId, m_sent.counts);
        m_placing = Placing::None;
        showToast(verdict.message, JVSDUtilitiesToast::kGravityCenter);
        return;
    case OrderPlacementVerdict::Kind::Unknown:
        searchPlacedOrder();
        return;
    }
}

void FormConfirmViewController::searchPlacedOrder()
{
    // Setting the state here makes the callers alike: an unclear answer, the time limit, a tap
    // after an unknown outcome and a sign-in.
    m_placing = Placing::Searching;
    JVSDUtilitiesToast::showToastInView(view(), CheckingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<FormConfirmViewController> self(this);
    setActiveOperation(PlacedOrderSearch::newestOrders([self](const OrderPageReply &page) {
        if (!self)
            JVSDUtilitiesToast::removeToastFromParentView();
        else if (self->m_placing == Placing::Searching)
            self->placedOrderSearchDidFinish(page);
    }));
}

// Not finding the order proves nothing (the server may store it late): the outcome stays unknown,
// kept on the device, until a look finds the order or the buyer, told, places again.
void FormConfirmViewController::placedOrderSearchDidFinish(const OrderPageReply &page)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    const PlacedOrderSearch::Result found = PlacedOrderSearch::search(m_sent, page);
    if (found.outcome == PlacedOrderSearch::Outcome::Found) {
        orderWasPlaced(found.order);
        return;
    }
    // The state is set before the dialog shows, so if the buyer puts the decision off, the next
    // tap on the confirm button searches again instead of sending.
    m_placing = Placing::Unknown;
    if (page.signInNeeded) {
        leadToSignIn();
        return;
    }
    QPointer<FormConfirmViewController> self(this);
    BlockAlert::show(QString(), found.outcome == PlacedOrderSearch::Outcome::NotFound ? MayBePlacedText : UncheckedText,
                     {LookLaterTitle, {}}, {{PlaceAgainTitle, [self] {
                         if (self)
                             self->placeAgain();
                     }}});
}

void FormConfirmViewController::leadToSignIn()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    // The old observer is removed first, so repeated sign-in prompts lead to one search.
    center.removeObserver(this, AccountLoginViewControllerDidLoginNotification);
    center.addObserver(this, AccountLoginViewControllerDidLoginNotification, [this](const pf::Notification &) {
        pf::NotificationCenter::defaultCenter().removeObserver(this, AccountLoginViewControllerDidLoginNotification);
        // The outcome may have been settled before the sign-in, and then there is nothing left to
        // search for.
        if (m_placing == Placing::Unknown)
            searchPlacedOrder();
    });
    JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(this);
}

void FormConfirmViewController::placeAgain()
{
    // The dialog's button can be tapped after the state has moved on, and only an unknown outcome
    // may be given up.
    if (m_placing != Placing::Unknown)
        return;
    // The record has to go first: newestOrdersDidArrive would otherwise find it and judge the old
    // placing again instead of sending a new one. Going through confirmButtonTapped repeats the
    // checks on the current data.
    PendingOrderPlacings().remove(m_sent.formId, m_sent.counts);
    m_placing = Placing::None;
    confirmButtonTapped();
}

void FormConfirmViewController::orderWasPlaced(const std::shared_ptr<JurvanOrder> &order)
{
    // The outcome is known now, so the record is dropped, whether the order came from the direct
    // answer or from a search.
    PendingOrderPlacings().remove(m_sent.formId, m_sent.counts);
    m_placing = Placing::Placed;
    m_placedOrder = order;
    // For online payment the opener is told later, when the payment screen reports or when this
    // screen appears again with the order unpaid.
    if (m_sentPayOnline)
        openOnlinePayment(order);
    else
        announce(QVariant::fromValue(order));
}

void FormConfirmViewController::announce(const QVariant &order)
{
    // The flag is set before posting, because an observer may act at once and bring up
    // viewDidAppear, which would announce again.
    m_announced = true;
    pf::NotificationCenter::defaultCenter().post(FormConfirmViewControllerDidPlaceOrderNotification, order);
}

void FormConfirmViewController::openOnlinePayment(const std::shared_ptr<JurvanOrder> &order)
{
    auto screen = ScreenHandOff::open(QStringLiteral("OrderOnlinePaymentViewController"), order);
    // If the payment screen cannot be opened the order stays placed, and the next tap on the
    // confirm button tries again.
    if (!screen || !navigationController())
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // Payment can be opened more than once for the same order; replacing the observer keeps its
    // report from being handled twice.
    center.removeObserver(this, OrderOnlinePaymentViewControllerDidPlaceOrderNotification);
    center.addObserver(this, OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
                       [this](const pf::Notification &note) { onlinePaymentControllerDidPlacedOrder(note); });
    screen->setHidesBottomBarWhenPushed(true);
    // release gives up ownership here, so the pushed screen is not deleted when this function
    // ends.
    navigationController()->pushViewController(screen.release(), true);
}

void FormConfirmViewController::onlinePaymentControllerDidPlacedOrder(const pf::Notification &notification)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, OrderOnlinePaymentViewControllerDidPlaceOrderNotification);
    // The opener gets the object that the payment screen reported, not m_placedOrder.
    announce(notification.object());
}

void FormConfirmViewController::showToast(const QString &text, unsigned gravity)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds, gravity);
}
