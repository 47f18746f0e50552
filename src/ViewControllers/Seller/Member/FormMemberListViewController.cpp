/*
 * Shows a shop's members page by page and leads from them to a conversation, a user's home or the
 * message screen. viewDidLoad() builds the table and asks for the first page; m_paged follows
 * scrolling and the footer and calls getMoreMembers() for the next ones. The replies go into
 * m_page, from which the table's rows and header are read, and showMembers() brings the screen in
 * line with it. Both requests share one active operation and one ticket counter, so that only the
 * reply to the newest request is used.
 */
#include "ViewControllers/Seller/Member/FormMemberListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Seller/Member/JurvanFormMemberTableViewCell.h"
#include "ViewControllers/Seller/Member/SendMemberMessageViewController.h"
#include "ViewControllers/Shared/Chat/ChatUserOpener.h"

JV_REGISTER_VIEW_CONTROLLER(FormMemberListViewController)

namespace {

// The reader of the list's pages.
using FormMemberPages = TypedPagedListRequests<&MembershipReplies::memberPageOfReply>;

constexpr QRectF kRightButtonFrame {266, 6, 44, 31};
constexpr qreal kNoMemberHeight = 40;
constexpr qreal kHeaderInset = 15;
const QString kCellIdentifier = QStringLiteral("Cell");

// Carries over just the id and the name; the other fields of the user keep their defaults.
JurvanUser userOf(const JurvanShopMember &member)
{
    JurvanUser user;
    user.userId = member.userId;
    user.userName = member.name;
    return user;
}

} // namespace

// The second callback tells m_paged which row is the last one loaded: with 20 members it is row
// 19, since 19 + 1 equals 20.
FormMemberListViewController::FormMemberListViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent),
      m_paged({{}, [this] { getMoreMembers(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() + 1 == m_page.members().size(); }},
              m_page.paging())
{
    setTitle(Title);
}

// The table holds this object as data source and delegate and may outlive it, so both links are
// cut. There is no table if the view was never loaded.
FormMemberListViewController::~FormMemberListViewController()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

pf::CodingPtr FormMemberListViewController::formRecord() const
{
    return m_form;
}

// A record of another type becomes null, and the requests then go out with an empty shop id.
void FormMemberListViewController::setFormRecord(const pf::CodingPtr &record)
{
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void FormMemberListViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    m_rightButton = new pf::Button(kRightButtonFrame);
    m_rightButton->setTitle(SendMemberMessageViewController::Title);
    m_rightButton->setTitleColor(skinColor(SkinPalette::i));
    // There is nobody to write to yet; firstPageArrived() enables the button once members are in.
    m_rightButton->setEnabled(false);
    m_rightButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_rightButton);

    const qreal top = navigationBar()->frame().bottom();
    const QRectF bounds = view()->bounds();
    // Fills what the navigation bar leaves: with a view 568 high and the bar ending at 64, the
    // table is 504 high.
    m_tableView = new pf::TableView(QRectF(0, top, bounds.width(), bounds.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(skinColor(SkinPalette::l));
    m_tableView->setSeparatorInset(QMarginsF(JurvanCouponUserBaseTableViewCell::leftGap(), 0, 0, 0));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Inserted at the bottom, so that the navigation bar stays above the table.
    view()->insertSubview(m_tableView, 0);
    // The table must exist before this, and the request comes last because its reply works on the
    // table and the button.
    m_paged.attach(m_tableView, view());
    m_paged.loadFooter(kFooterHeight);
    getMembers();
}

void FormMemberListViewController::prepareForPopover()
{
    // Replies still under way carry an older ticket from here on and are ignored.
    ++m_ticket;
    JurvanNavigationBarBaseViewController::prepareForPopover();
}

void FormMemberListViewController::getMembers()
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<FormMemberListViewController> self(this);
    if (auto running = activeOperation())
        running->cancel();
    // Stored as the active operation, so that the next request can cancel it. The ticket is raised
    // and captured in one step: if this request gets 1 and a later one 2, a late reply to the
    // first finds m_ticket at 2 and is dropped.
    setActiveOperation(JurvanSDLibraryShopMembers::getMemberListOfShopId(
        m_form ? m_form->formId : QString(),
        FormMemberPages::reading([self, ticket = ++m_ticket](const std::optional<MembershipReplies::MemberPage> &page) {
            // The pointer test comes first, because the ticket can be read only while the screen
            // exists.
            if (self && self->m_ticket == ticket)
                self->firstPageArrived(page);
        })));
}

// Cancels and replaces whatever request is running, a first page included, and raises the same
// ticket. The page to fetch comes from m_page's paging.
void FormMemberListViewController::getMoreMembers()
{
    QPointer<FormMemberListViewController> self(this);
    if (auto running = activeOperation())
        running->cancel();
    setActiveOperation(JurvanSDLibraryShopMembers::getMemberListOfShopId(
        m_form ? m_form->formId : QString(), m_page.paging().next(),
        FormMemberPages::reading([self, ticket = ++m_ticket](const std::optional<MembershipReplies::MemberPage> &page) {
            if (self && self->m_ticket == ticket)
                self->furtherPageArrived(page);
        })));
}

// A refused first page is a failure, never "你当前暂无会员".
void FormMemberListViewController::firstPageArrived(const std::optional<MembershipReplies::MemberPage> &page)
{
    if (!m_page.takeFirstPage(page)) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    } else {
        // Takes away the fetching toast; in the other branch the failure toast is shown instead.
        JVSDUtilitiesToast::removeToastFromParentView();
        showMembers();
    }
    // Run for both outcomes, so the button always follows the members now held.
    m_rightButton->setEnabled(!m_page.members().isEmpty());
}

void FormMemberListViewController::furtherPageArrived(const std::optional<MembershipReplies::MemberPage> &page)
{
    // Done before the reply is looked at, so that the footer is reset after a refused page as
    // well.
    m_paged.resetTableDragFooterView();
    if (!m_page.takeFurtherPage(page)) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        // The rows already shown stay as they are.
        return;
    }
    showMembers();
}

// Called after each accepted page. It switches between table and empty notice, drops the footer
// when no page is left and reloads the rows.
void FormMemberListViewController::showMembers()
{
    const bool empty = m_page.members().isEmpty();
    m_tableView->setHidden(empty);
    // The notice is made the first time it is needed and afterwards only shown or hidden. It takes
    // its place from the table's top edge.
    if (empty && !m_noMemberLabel) {
        const QRectF table = m_tableView->frame();
        m_noMemberLabel = new pf::Label(QRectF(table.topLeft(), QSizeF(table.width(), kNoMemberHeight)), view());
        m_noMemberLabel->setText(NoMemberText);
        m_noMemberLabel->setTextColor(Qt::gray);
        m_noMemberLabel->setFont(pf::Font::system(12));
        m_noMemberLabel->setTextAlignment(pf::TextAlignment::Center);
    }
    if (m_noMemberLabel)
        m_noMemberLabel->setHidden(!empty);
    if (m_paged.isNoMore())
        m_paged.setFooterInstalled(false);
    m_tableView->reloadData();
}

void FormMemberListViewController::navigationRightButtonTapped()
{
    auto message = std::make_unique<SendMemberMessageViewController>();
    message->setShopId(m_form ? m_form->formId : QString());
    FramePresenter::push(std::move(message), this);
}

// This method, the next one and the two scroll callbacks only pass their events on. m_paged needs
// them to follow the drag, and asks for more members through the callback given in the
// constructor.
void FormMemberListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_paged.refreshFooterDidTriggerRefresh(view);
}

bool FormMemberListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

void FormMemberListViewController::couponUserTableViewCellDidClickMessageIcon(JurvanCouponUserBaseTableViewCell *cell)
{
    // The delegate call names the base cell, which has no member here, so the row is cast to this
    // list's own type. A cell of another type or without a member opens nothing.
    auto *row = qobject_cast<JurvanFormMemberTableViewCell *>(cell);
    if (row && row->member())
        ChatUserOpener::openConversation(userOf(*row->member()), this);
}

void FormMemberListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void FormMemberListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

int FormMemberListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_page.members().size());
}

pf::TableViewCell *FormMemberListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                const pf::IndexPath &indexPath)
{
    // Null when there is no cell to reuse. The delegate is set just once, on creation, since a
    // recycled cell keeps it.
    auto *cell = qobject_cast<JurvanFormMemberTableViewCell *>(tableView->dequeueReusableCell(kCellIdentifier));
    if (!cell) {
        cell = new JurvanFormMemberTableViewCell(kCellIdentifier);
        cell->setDelegate(this);
    }
    // Set on new and recycled cells alike, so that no row goes on showing an earlier member.
    cell->setMember(m_page.memberAt(indexPath.row()));
    return cell;
}

qreal FormMemberListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return JurvanCouponUserBaseTableViewCell::height();
}

qreal FormMemberListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

// Builds a fresh header on each call, so a reload also picks up the current title from m_page. The
// label is inset by 15 on both sides: a table 320 wide gives it 290.
pf::View *FormMemberListViewController::tableViewViewForHeaderInSection(pf::TableView *tableView, int)
{
    auto *header = new pf::View(QRectF(0, 0, tableView->bounds().width(), kHeaderHeight));
    auto *label = new pf::Label(header->bounds().adjusted(kHeaderInset, 0, -kHeaderInset, 0), header);
    label->setFont(pf::Font::system(14));
    label->setTextColor(skinColor(SkinPalette::b));
    label->setText(m_page.headerTitle());
    return header;
}

// The footer goes under the last row while further pages remain.
void FormMemberListViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                            const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(Qt::white);
    m_paged.tableViewWillDisplayCell(indexPath);
}

void FormMemberListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // A tap on the row opens the member's home, whereas the message icon opens a conversation. A
    // row without a member is ignored.
    if (const auto member = m_page.memberAt(indexPath.row()))
        ChatUserOpener::openHome(userOf(*member), this);
}
