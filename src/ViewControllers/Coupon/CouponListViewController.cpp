/*
 * Loads a shop's valid coupons and shows them as table rows. Opening the page and each update
 * notification both lead to fetchMoreCoupons(); its reply passes through couponsArrived(), which
 * swaps the base class's data and reloads the table and the title. The table callbacks read that
 * same data, so it has to be replaced before the reload. A ticket number keeps replies to earlier
 * loads from overwriting a later one.
 */
#include "ViewControllers/Coupon/CouponListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(CouponListViewController)

namespace {

const QString kFlashsaleIdentifier = QStringLiteral("CellIdentifierFlashsale");

} // namespace

CouponListViewController::CouponListViewController(QObject *parent) : JurvanCouponListBaseViewController(parent)
{
    setTitle(Title);
}

pf::CodingPtr CouponListViewController::formRecord() const
{
    return m_form;
}

void CouponListViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record of another class casts to null, and the load then asks with an empty shop id.
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void CouponListViewController::loadTableView()
{
    JurvanCouponListBaseViewController::loadTableView();
    // Zero insets let the separators run the full width of the table.
    tableView()->setSeparatorInset(QMarginsF());
}

void CouponListViewController::viewDidLoad()
{
    JurvanCouponListBaseViewController::viewDidLoad();
    addObservers();
    fetchMoreCoupons();
}

void CouponListViewController::addObservers()
{
    // exchange() returns the old flag while setting it, so a second call adds nothing. Two
    // observers would load the list twice for one notification.
    if (std::exchange(m_addedObserver, true))
        return;
    pf::NotificationCenter::defaultCenter().addObserver(this, UpdateNotification,
                                                        [this](const pf::Notification &) { fetchMoreCoupons(); });
}

// The whole list, every time; the rows on screen stay until the reply replaces them.
void CouponListViewController::fetchMoreCoupons()
{
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<CouponListViewController> self(this);
    // The ticket is raised while the request is built, and the reply handler keeps its own copy.
    // After two quick loads with tickets 1 and 2, the reply to 1 finds m_ticket at 2 and is
    // ignored, whichever arrives first.
    setActiveOperation(JurvanSDLibraryCoupons::getValidCouponsWithShopId(
        m_form ? m_form->formId : QString(),
        ReplyReading::handing(&CouponListReply::validCouponsOf,
                              [self, ticket = ++m_ticket](const std::optional<CouponListReply::Coupons> &coupons) {
                                  // Done outside the check below because it needs no page: the
                                  // busy toast is taken down even when this controller is already
                                  // gone.
                                  JVSDUtilitiesToast::removeToastFromParentView();
                                  if (self && self->m_ticket == ticket)
                                      self->couponsArrived(coupons);
                              })));
}

void CouponListViewController::couponsArrived(const std::optional<CouponListReply::Coupons> &coupons)
{
    // No value means the load failed, and the old rows stay. An empty list is a good reply and
    // clears them.
    if (!coupons) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    mutableData() = *coupons;
    reloadTableView();
}

void CouponListViewController::reloadTableView()
{
    tableView()->reloadData();
    // Built from the fixed Title and not from the title on show, so counts do not pile up after
    // several loads. Three coupons give "优惠券（3张）", none gives the bare title.
    const QString counted = data().isEmpty() ? Title : Title + QStringLiteral("（%1张）").arg(data().size());
    setTitle(counted);
    navigationBar()->setTitle(counted);
}

int CouponListViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 1;
}

int CouponListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(data().size());
}

pf::TableViewCell *CouponListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                            const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<JurvanCouponFlashsaleTableViewCell *>(tableView->dequeueReusableCell(kFlashsaleIdentifier));
    if (!cell)
        cell = new JurvanCouponFlashsaleTableViewCell(kFlashsaleIdentifier);
    // Set for new and reused cells alike, since a reused one still holds the coupon of its former
    // row.
    cell->setCoupon(couponAt(indexPath.row()));
    return cell;
}

qreal CouponListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                 const pf::IndexPath &indexPath)
{
    const auto coupon = couponAt(indexPath.row());
    // The height depends on the table's present width. A row without a coupon takes no space.
    return coupon ? JurvanCouponFlashsaleTableViewCell::heightForCoupon(
                        coupon, tableView->bounds().width(), JurvanCouponFlashsaleTableViewCell::defaultContentInset())
                  : 0;
}

qreal CouponListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderFooterHeight;
}

qreal CouponListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kHeaderFooterHeight;
}

void CouponListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto coupon = couponAt(indexPath.row());
    if (!coupon)
        return;
    // The page is made from its class name, so this code needs no header of it. The coupon goes in
    // as a property before the push, wrapped as pf::CodingPtr because a QVariant keeps the exact
    // type it was given.
    auto page = ScreenByName::make(DetailPageClassName);
    ScreenByName::set(page.get(), "coupon", QVariant::fromValue(pf::CodingPtr(coupon)));
    FramePresenter::push(std::move(page), this);
}
