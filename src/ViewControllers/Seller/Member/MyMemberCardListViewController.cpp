/*
 * Lists the user's membership cards in a table that this controller feeds and listens to itself.
 * viewDidLoad builds the table and starts the fetch; cardsArrived puts the shops into
 * m_memberForms and reloads. Rows are not cards: MemberCardRows mixes spacer rows in and
 * translates a row into a card index. Opening a card also starts observing the detail screen's
 * removal notification, which memberRemovedSucceed answers by dropping that card.
 */
#include "ViewControllers/Seller/Member/MyMemberCardListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Member/MemberCardDetailViewController.h"
#include "ViewControllers/Seller/Member/MemberCardTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(MyMemberCardListViewController)

namespace {

constexpr qreal kSectionGap = 0.1;
const QString kSpacerIdentifier = QStringLiteral("cell");
const QString kCardIdentifier = QStringLiteral("formCell");

} // namespace

MyMemberCardListViewController::MyMemberCardListViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

MyMemberCardListViewController::~MyMemberCardListViewController()
{
    // The table holds this controller as data source and delegate, so both are taken back before
    // the controller goes. The table itself may already be gone, hence the check.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void MyMemberCardListViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    const qreal top = navigationBar()->frame().bottom();
    const QRectF bounds = view()->bounds();
    m_tableView = new pf::TableView(QRectF(0, top, bounds.width(), bounds.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setContentInset(QMarginsF(0, kTopInset, 0, 0));
    m_tableView->setBackgroundColor(skinColor(SkinPalette::l));
    view()->insertSubview(m_tableView, 0);
    fetchMoreData();
}

void MyMemberCardListViewController::fetchMoreData()
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The request may outlast the screen; a reply that finds the controller gone is dropped.
    QPointer<MyMemberCardListViewController> self(this);
    JurvanSDLibraryShopMembers::getMyMembersWithCompletionBlock(
        ReplyReading::handing(&MembershipReplies::shopsOfReply, [self](const std::optional<MemberCardRows::Shops> &shops) {
            if (self)
                self->cardsArrived(shops);
        }));
}

// A refusal is not an empty list: the cards shown stay and the failure is said.
void MyMemberCardListViewController::cardsArrived(const std::optional<MemberCardRows::Shops> &shops)
{
    // Takes down the fetching toast for either outcome, before a failure puts up its own.
    JVSDUtilitiesToast::removeToastFromParentView();
    if (!shops) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // New shops go after those already held. The reload has to follow, since the row count comes
    // from the size of this list.
    m_memberForms.append(*shops);
    m_tableView->reloadData();
}

void MyMemberCardListViewController::memberRemovedSucceed(const pf::Notification &notification)
{
    // The notification carries the shop as a generic record; one of another type casts to null.
    const auto shop = std::dynamic_pointer_cast<JurvanShop>(notification.object().value<pf::CodingPtr>());
    const qsizetype index = MemberCardRows::indexOfShop(m_memberForms, shop);
    // A shop that is not in the list leaves both list and table untouched.
    if (index < 0)
        return;
    m_memberForms.removeAt(index);
    m_tableView->reloadData();
}

int MyMemberCardListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // Counts spacer rows too, so a row number must go through cardOfRow before it is used as an
    // index into m_memberForms.
    return MemberCardRows::rowCount(m_memberForms.size());
}

pf::TableViewCell *MyMemberCardListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    const std::optional<int> card = MemberCardRows::cardOfRow(indexPath.row(), m_memberForms.size());
    // No card index means a spacer row. Its look is the same everywhere, so it is set only when
    // the cell is made.
    if (!card) {
        pf::TableViewCell *spacer = tableView->dequeueReusableCell(kSpacerIdentifier);
        if (!spacer) {
            spacer = new pf::TableViewCell(kSpacerIdentifier);
            spacer->contentView()->setBackgroundColor(skinColor(SkinPalette::l));
            spacer->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        }
        return spacer;
    }
    // Cards and spacers use separate identifiers, so a reused spacer is not offered for a card. An
    // empty pool gives null, which the cast passes on, and a new cell is made.
    auto *cell = qobject_cast<MemberCardTableViewCell *>(tableView->dequeueReusableCell(kCardIdentifier));
    if (!cell)
        cell = new MemberCardTableViewCell(kCardIdentifier);
    // Set for new and reused cells alike, as a reused one was last given another row's shop.
    cell->setForm(m_memberForms.at(*card));
    return cell;
}

qreal MyMemberCardListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return MemberCardRows::heightOfRow(indexPath.row());
}

qreal MyMemberCardListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal MyMemberCardListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

// Observing again at every opening keeps one registration however many cards were opened.
void MyMemberCardListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const std::optional<int> card = MemberCardRows::cardOfRow(indexPath.row(), m_memberForms.size());
    // A tap on a spacer row opens nothing.
    if (!card)
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    const QString name = MemberCardDetailViewController::MemberRemovedSucceedNotification;
    center.removeObserver(this, name);
    center.addObserver(this, name, [this](const pf::Notification &note) { memberRemovedSucceed(note); });
    auto detail = std::make_unique<MemberCardDetailViewController>();
    // The detail gets its shop before it is pushed, while this method still owns it; the push
    // takes the ownership away.
    detail->setForm(m_memberForms.at(*card));
    FramePresenter::push(std::move(detail), this);
}
