/*
 * Runs the rows, permission checks and helper views that the post editors share. Loading the view
 * registers for contact changes, requests the stored contact, sets up location updates and sizes
 * the picture row. Starting to edit a text row, or selecting in the share row, first passes the
 * location gate. The row being edited is remembered in one pointer that drives the keyboard
 * follower, the tap that closes the keyboard and the end of editing. Contact edits come back as
 * notifications and change both the application-wide card and the row. Pickers and grid callbacks
 * have plain defaults for the editors to override.
 */
#include "ViewControllers/Forum/Contribute/JurvanDeliverViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewItem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Location/JVSDUtilitiesLocation.h"
#include "Vendors/Weibo/SinaWeibo.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "ViewControllers/Forum/Contribute/DeliverFormRows.h"
#include "ViewControllers/Forum/Contribute/JurvanInsertContactEditViewController.h"
#include "ViewControllers/Forum/Contribute/JurvanInsertContactView.h"
#include "ViewControllers/Shared/OpenAuth/OpenAuthViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewController.h"
#include "ViewControllers/Shared/Share/JVSDVendorsView.h"

#include <QMetaObject>

namespace {
// Compared with a vendor's id when an unbound vendor is picked: this one signs in through the
// Weibo SDK object, any other through the OpenAuth screen.
const QString sinaWeiboVendorId = QStringLiteral("11");
constexpr qreal kGridLeft = 18;
// Also counts as the margin under the grid: reloadImageTextView() adds 30 to the grid height, 15
// above and 15 below.
constexpr qreal kGridTop = 15;
const QString itemIdentifier = QStringLiteral("ItemIdentifier");

using Status = pf::LocationServices::AuthorizationStatus;
} // namespace

JurvanDeliverViewController::JurvanDeliverViewController(const QString &nibName, QObject *parent)
    : JurvanScrollViewController(nibName, parent)
{
    setTitle(QStringLiteral("投稿"));
    setHidesBottomBarWhenPushed(true);
    // The follower gets lambdas, not values, because the scroll view and the edited row change
    // after construction and must be looked up at the moment of use.
    m_keyboard.setInsetView([this] { return scrollView(); });
    m_keyboard.setEditedRect([this] { return KeyboardFollower::editedCaret(m_editingTextView, scrollView()); },
                             KeyboardFollower::Landing::Middle);
    // True from startEditing() until endEditing(), and false as well once the edited row is
    // destroyed, since the QPointer then reads null.
    m_keyboard.setFollowsHidesWhile([this] { return !m_editingTextView.isNull(); });
}

JurvanDeliverViewController::~JurvanDeliverViewController()
{
    // The registered handlers capture this, so they must be gone before the object is; a later
    // notification would otherwise call into a destroyed editor.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // Null when the view was never loaded, as viewDidLoad() creates the manager. Its delegate is
    // this editor, so updates end here first.
    if (m_locationManager)
        m_locationManager->stopUpdatingLocation();
}

void JurvanDeliverViewController::showToast(pf::View *view, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view, text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// Location gate

bool JurvanDeliverViewController::isLocationServiceReachable()
{
    // With the flag off the answer is true before any system call, so no prompt or alert appears.
    if (!JurvanAppStatus::sharedInstance().buildShowLoc)
        return true;
    if (!pf::LocationManager::locationServicesEnabled()) {
        showLocationAlert(LocationServicesOffMessage);
        return false;
    }
    // The manager is still null if the gate is asked before viewDidLoad() has made it; the request
    // is then skipped and only the status decides.
    if (pf::LocationManager::authorizationStatus() == Status::NotDetermined && m_locationManager)
        m_locationManager->requestAlwaysAuthorization();
    // The status is read afresh, after the request above, not reused from before it. Any value but
    // AuthorizedAlways goes on to the alert.
    if (pf::LocationManager::authorizationStatus() == Status::AuthorizedAlways)
        return true;
    showLocationAlert(LocationNotAllowedMessage);
    return false;
}

void JurvanDeliverViewController::showLocationAlert(const QString &message)
{
    // Held by a QPointer, so locationAlert() gives null once the alert is destroyed. A further
    // refusal makes a new alert, and the pointer moves to that one.
    m_locationAlert = new pf::AlertView(LocationAlertTitle, message, nullptr, QStringLiteral("好的"));
    m_locationAlert->show();
}

void JurvanDeliverViewController::locationManagerDidUpdateLocations(pf::LocationManager *,
                                                                    const QList<pf::Location> &locations)
{
    // last() must not be called on an empty list, so an empty report leaves the previous location
    // and its text in place.
    if (locations.isEmpty())
        return;
    m_location = locations.last();
    const GeoCoordinate coordinate{m_location->latitude, m_location->longitude};
    // The address lookup answers through a callback that may outlive the editor; the guarded
    // pointer turns a late answer into a no-op. Until it comes, m_reverseString still holds the
    // text from before while m_location is already the new one.
    QPointer<JurvanDeliverViewController> self(this);
    JVSDUtilitiesLocation::stringForLocation(coordinate, {}, [self](const QString &text, const QVariantMap &, bool) {
        if (self)
            self->m_reverseString = text;
    });
}

// Life cycle

void JurvanDeliverViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    addObservers();
    fetchUserContact();
    // A second load keeps the existing manager. The delegate is set before updates start below, so
    // the first report already has a receiver.
    if (!m_locationManager) {
        m_locationManager = new pf::LocationManager(this);
        m_locationManager->setDesiredAccuracy(0);
        m_locationManager->setDistanceFilter(100);
        m_locationManager->setDelegate(this);
    }
    // The flag is tested again here because the gate also returns true when the flag is off; the
    // gate alone would start location updates in a build that shows no location.
    if (JurvanAppStatus::sharedInstance().buildShowLoc && isLocationServiceReachable())
        m_locationManager->startUpdatingLocation();
    loadNavigationTitle();
    // Gives the picture row its final height, so it comes before the rows are arranged. It does
    // nothing for an editor without that row.
    reloadImageTextView();
    rearrangeScrollView();
}

void JurvanDeliverViewController::addObservers()
{
    // Registering twice would run each handler twice per notification. The flag also keeps
    // appendingObservers() to a single run.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanInsertContactEditViewDidSaveContact,
                       [this](const pf::Notification &n) { addUserContact(n); });
    center.addObserver(this, JurvanInsertContactEditViewDidDeleteContact,
                       [this](const pf::Notification &) { deleteUserContact(); });
    appendingObservers();
}

void JurvanDeliverViewController::viewWillAppear(bool animated)
{
    JurvanScrollViewController::viewWillAppear(animated);
    JurvanTrace::beginLogDeliverView();
    // Paired with stop() in viewWillDisappear(), so an editor covered by another screen does not
    // react to that screen's keyboard.
    m_keyboard.start();
}

void JurvanDeliverViewController::viewWillDisappear(bool animated)
{
    JurvanScrollViewController::viewWillDisappear(animated);
    JurvanTrace::endLogDeliverView();
    m_keyboard.stop();
}

void JurvanDeliverViewController::loadScrollView()
{
    // The base call must come first: the recogniser below is attached to the scroll view it
    // provides.
    JurvanScrollViewController::loadScrollView();
    m_tap = new pf::TapGestureRecognizer(scrollView());
    m_tap->addAction([this](pf::GestureRecognizer *) { scrollViewTapped(); });
    // Enabled only while a row is being edited, when a tap on the form means closing the keyboard.
    // At other times taps are left to the rows.
    m_tap->setEnabled(false);
    scrollView()->addGestureRecognizer(m_tap);
    // A drag starts only once the touch has proved not to be a tap, so one touch does not do both.
    scrollView()->panGestureRecognizer()->requireGestureRecognizerToFail(m_tap);
}

// Keyboard and editing

bool JurvanDeliverViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    // Refusing here happens before startEditing(), so a blocked row never becomes the edited row
    // and the tap recogniser stays off.
    if (!isLocationServiceReachable())
        return false;
    startEditing(textView);
    return true;
}

void JurvanDeliverViewController::startEditing(JVSDTextView *textView)
{
    // The pointer and the tap recogniser change together here and in endEditing(); changing one
    // alone would leave the form half in editing state.
    m_editingTextView = textView;
    m_tap->setEnabled(true);
}

void JurvanDeliverViewController::endEditing()
{
    m_editingTextView = nullptr;
    if (m_tap)
        m_tap->setEnabled(false);
}

void JurvanDeliverViewController::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    // Giving up focus may already report the end of editing and reach endEditing(); the second
    // call is harmless, as it only sets the same values again.
    textView->resignFirstResponder();
    endEditing();
}

void JurvanDeliverViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // When focus moves from one row to another, the old row's end may arrive after the new row's
    // start. The comparison keeps that late report from clearing the new row.
    if (textView == m_editingTextView)
        endEditing();
}

void JurvanDeliverViewController::jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double)
{
    const QPointF offset = scrollView()->contentOffset();
    // Scrolls by the change in the row's height, so the text being typed keeps its place on
    // screen: a row growing from 40 to 60 moves the offset down by 20, and a shrinking row moves
    // it back. The rows below are rearranged only after the move, in jurvanTextViewDidMoveTo().
    scrollView()->setContentOffset(QPointF(offset.x(), offset.y() + frame.height() - textView->frame().height()), false);
}

void JurvanDeliverViewController::jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &, double)
{
    rearrangeScrollView();
}

bool JurvanDeliverViewController::resignFirstResponder()
{
    // Returns false when no row is being edited. The editing state is not cleared here but by the
    // row's own end report.
    return m_editingTextView ? m_editingTextView->resignFirstResponder() : false;
}

void JurvanDeliverViewController::scrollViewTapped()
{
    resignFirstResponder();
}

void JurvanDeliverViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    resignFirstResponder();
}

void JurvanDeliverViewController::selectColumn()
{
    // The base only closes the keyboard; an override that shows a picker has to call this or do
    // the same.
    resignFirstResponder();
}

void JurvanDeliverViewController::selectColumnTag()
{
    resignFirstResponder();
}

void JurvanDeliverViewController::cleanupUI()
{
    // Each editor stacks its own choice of rows, so either may be missing. The column, note and
    // contact rows keep what they show.
    if (m_titleTextView)
        m_titleTextView->setText(QString());
    if (m_contentTextView)
        m_contentTextView->setText(QString());
    // The grid asks its data source again, so an editor must drop its pictures before this call
    // for them to disappear.
    reloadImageTextView();
}

// Rows

QString JurvanDeliverViewController::agreementPrefix() const
{
    return postKind().agreementPrefix();
}

void JurvanDeliverViewController::loadAgreementView()
{
    // The prefix comes from a virtual method, so an editor can replace the text without building
    // the row itself.
    addCustomScrollSubview(agreementViewWithOrigin(QPointF(), pf::TextAlignment::Left, QMarginsF(15, 12, 15, 0),
                                                   pf::Font::system(15), agreementPrefix()));
}

void JurvanDeliverViewController::loadColumnTextView()
{
    loadHeaderViewWithTitle(QStringLiteral("栏目"));
    // The tap goes through the virtual selectColumn(), so an editor's override runs although the
    // row is built here.
    m_columnTextView = actionTextViewWithOrigin(QPointF(), QStringLiteral("请选择一个栏目"), [this](pf::Control *) { selectColumn(); });
    addCustomScrollSubview(m_columnTextView);
}

void JurvanDeliverViewController::loadColumnTagTextView()
{
    loadHeaderViewWithTitle(QStringLiteral("二级栏目"));
    m_columnTagTextView = actionTextViewWithOrigin(QPointF(), QStringLiteral("无二级栏目"), [this](pf::Control *) { selectColumnTag(); });
    addCustomScrollSubview(m_columnTagTextView);
}

void JurvanDeliverViewController::loadTitleTextView()
{
    loadHeaderViewWithTitle(QStringLiteral("标题"));
    m_titleTextView = textViewWithOrigin(QPointF(), QStringLiteral("请输入标题"));
    addCustomScrollSubview(m_titleTextView);
}

void JurvanDeliverViewController::loadImageTextView()
{
    m_imageTextView = contentTextViewWithOrigin(QPointF(), QString());
    // This text view serves only as the frame around the picture grid, so it must never take focus
    // or open the keyboard.
    m_imageTextView->setEditable(false);
    addCustomScrollSubview(m_imageTextView);
}

void JurvanDeliverViewController::loadContentTextView()
{
    m_contentTextView = contentTextViewWithOrigin(QPointF(), QStringLiteral("输入内容～"));
    // Body text may hold several paragraphs, so line breaks are allowed here, unlike in the title
    // and note rows, which do not turn this on.
    m_contentTextView->setAcceptNewLine(true);
    m_contentTextView->adjustPlaceholderFromCaret();
    addCustomScrollSubview(m_contentTextView);
}

void JurvanDeliverViewController::loadVendorsView()
{
    addCustomScrollSubview(vendorsContainerWithOrigin(QPointF(), QStringLiteral("分享到")));
}

void JurvanDeliverViewController::loadInsertContactView()
{
    loadHeaderViewWithTitle(QStringLiteral("联系电话(非必填)"));
    m_insertContactView = insertContactViewWithOrigin(QPointF(), QString());
    auto *tap = new pf::TapGestureRecognizer(m_insertContactView);
    tap->addAction([this](pf::GestureRecognizer *) { performUserContactEdit(); });
    m_insertContactView->addGestureRecognizer(tap);
    addCustomScrollSubview(m_insertContactView);
}

void JurvanDeliverViewController::loadNoteTextView()
{
    loadHeaderViewWithTitle(QStringLiteral("导语"));
    m_noteTextView = textViewWithOrigin(QPointF(), QStringLiteral("请输入导语"));
    addCustomScrollSubview(m_noteTextView);
}

pf::View *JurvanDeliverViewController::vendorsContainerWithOrigin(const QPointF &origin, const QString &title)
{
    // A null header is passed for an empty title, which leaves the block with the share row alone.
    JurvanHeaderFooterView *header = title.isEmpty() ? nullptr : headerViewWithOrigin(QPointF(), title);
    const DeliverFormRows::VendorsBlock block = DeliverFormRows::vendorsBlock(scrollView()->frame().width(), header, this);
    m_vendorsView = block.vendors;
    // Only the position is replaced; the size worked out by vendorsBlock() for this width is kept.
    block.container->setFrame(QRectF(origin, block.container->frame().size()));
    return block.container;
}

JurvanInsertContactView *JurvanDeliverViewController::insertContactViewWithOrigin(const QPointF &origin,
                                                                                  const QString &placeholder)
{
    JurvanInsertContactView *row = DeliverFormRows::contactRow(scrollView()->frame().width(), placeholder);
    row->setFrame(QRectF(origin, row->frame().size()));
    return row;
}

// Contact

void JurvanDeliverViewController::performUserContactEdit()
{
    // The editor starts from the application-wide card, not from the row. Its result returns
    // through the save and delete notifications registered in addObservers().
    auto *editor = new JurvanInsertContactEditViewController(JurvanAppStatus::sharedInstance().contribUserContact);
    // Deleting is offered only when the row already shows a contact.
    editor->setShowDeleteButton(m_insertContactView && m_insertContactView->userContact());
    editor->setHidesBottomBarWhenPushed(true);
    // The stack takes the editor over when there is one; without a stack nobody would own it, so
    // it is deleted at once.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(editor, true);
    else
        delete editor;
}

void JurvanDeliverViewController::addUserContact(const pf::Notification &notification)
{
    // The object travels as a base pointer inside a QVariant. A missing object or one of another
    // type gives null, and the notification is ignored.
    auto contact = std::dynamic_pointer_cast<JurvanUserContact>(notification.object().value<pf::CodingPtr>());
    if (!contact)
        return;
    QPointer<JurvanDeliverViewController> self(this);
    // Queued, so the views are touched in this object's thread on a later turn of its event loop,
    // not inside the sender's call. The card is stored only then, and only if the editor still
    // exists.
    QMetaObject::invokeMethod(this, [self, contact] {
        if (!self)
            return;
        JurvanAppStatus::sharedInstance().setContribUserContact(contact);
        if (self->m_insertContactView)
            self->m_insertContactView->setUserContact(contact);
        self->rearrangeScrollView();
    }, Qt::QueuedConnection);
}

void JurvanDeliverViewController::deleteUserContact()
{
    QPointer<JurvanDeliverViewController> self(this);
    QMetaObject::invokeMethod(this, [self] {
        if (self && self->m_insertContactView)
            self->m_insertContactView->setUserContact(nullptr);
    }, Qt::QueuedConnection);
}

void JurvanDeliverViewController::fetchUserContact()
{
    // The handler captures nothing from the editor, so a reply after closing does no harm. A null
    // contact leaves the stored card as it was.
    JurvanSDLibraryOrders::getContactWithCompletionBlock(ReplyReading::handing(
        &ReplyReading::record<JurvanUserContact>, [](const std::shared_ptr<JurvanUserContact> &contact) {
            if (contact)
                JurvanAppStatus::sharedInstance().setContribUserContact(contact);
        }));
}

// Image grid

void JurvanDeliverViewController::reloadImageTextView()
{
    if (!m_imageTextView)
        return;
    // The size is virtual and asked on every reload, so an override can make the grid grow with
    // its pictures.
    const QRectF frame(QPointF(kGridLeft, kGridTop), imagePagingGridViewSize());
    if (!m_imagePagingGridView) {
        m_imagePagingGridView = new PagingGridView(frame);
        m_imagePagingGridView->setDataSource(this);
        m_imagePagingGridView->setDelegate(this);
        m_imagePagingGridView->setScrollEnabled(false);
    } else {
        m_imagePagingGridView->setFrame(frame);
    }
    // Attaches a new grid, and attaches an existing one again if it has lost its parent view.
    if (!m_imagePagingGridView->superview())
        m_imageTextView->addSubview(m_imagePagingGridView);
    const QRectF row = m_imageTextView->frame();
    // The row takes its height from the grid and keeps its position and width: the default 60 high
    // grid gives a row of 90.
    m_imageTextView->setFrame(QRectF(row.topLeft(), QSizeF(row.width(), frame.height() + 30)));
    m_imagePagingGridView->reset();
}

int JurvanDeliverViewController::pagingGridViewNumberOfPages(PagingGridView *)
{
    return 0;
}

int JurvanDeliverViewController::pagingGridViewNumberOfItems(PagingGridView *, int)
{
    return 0;
}

PagingGridViewItem *JurvanDeliverViewController::pagingGridViewItemAtIndexPath(PagingGridView *, const pf::IndexPath &)
{
    return new PagingGridViewItem(itemIdentifier);
}

std::optional<QPointF> JurvanDeliverViewController::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *,
                                                                                               const pf::IndexPath &)
{
    return QPointF(0, 0);
}

pf::NavigationController *JurvanDeliverViewController::hostNavigationController() const
{
    // An editor shown as a tab works on the application's root stack; the result can be null in
    // either case, so callers must check it.
    if (showAsTabbedView())
        return JurvanAppDelegateServices::current()->rootNavigationController();
    return navigationController();
}

pf::ViewController *JurvanDeliverViewController::presentingHost()
{
    // Unlike hostNavigationController() this never returns null: without a root stack the editor
    // itself presents.
    if (showAsTabbedView())
        if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
            return root;
    return this;
}

// Pickers: the presenter dismisses them.

void JurvanDeliverViewController::columnPickerViewControllerShouldDismiss(ColumnPickerViewController *picker)
{
    picker->dismissViewController(true);
}

void JurvanDeliverViewController::columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                                            const std::shared_ptr<JurvanClip> &)
{
    // An override that handles the choice must also dismiss the picker, by calling this or
    // directly, or it stays on screen.
    picker->dismissViewController(true);
}

void JurvanDeliverViewController::columnTagPickerViewControllerShouldDismiss(JurvanColumnTagPickerViewController *picker)
{
    picker->dismissViewController(true);
}

void JurvanDeliverViewController::columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                                              const std::shared_ptr<JurvanClipTag> &)
{
    picker->dismissViewController(true);
}

// Share-to row

QList<std::shared_ptr<JurvanVendor>> JurvanDeliverViewController::vendorsForVendorsView(JVSDVendorsView *)
{
    // When there is no vendor list the optional is empty, and the share row gets an empty list.
    return SocialVendors::vendors().value_or(QList<std::shared_ptr<JurvanVendor>>());
}

void JurvanDeliverViewController::vendorsViewDidSelectUnbindedVendor(JVSDVendorsView *,
                                                                     const std::shared_ptr<JurvanVendor> &vendor)
{
    if (vendor->vendorId == sinaWeiboVendorId) {
        JurvanAppDelegateServices::current()->sinaweibo()->logIn();
        return;
    }
    auto *signIn = new OpenAuthViewController();
    signIn->setVendor(vendor);
    presentViewController(signIn, true);
}

bool JurvanDeliverViewController::vendorsViewShouldBeginSelection(JVSDVendorsView *)
{
    // The same gate as for the text rows, so choosing where to share can also bring up the
    // location alert.
    return isLocationServiceReachable();
}
