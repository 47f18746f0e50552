/*
 * Shows a shop's expired coupons as a table with one coupon per section. Once the view has loaded,
 * a shop with an id starts fetchData, whose reply replaces the list kept by the base class and
 * reloads the table. The table callbacks then look coupons up by section index, and a tap pushes
 * the coupon's page with editing off. The shop has to be set before the view loads, since setting
 * it starts no request.
 */
#include "ViewControllers/Coupon/CouponOutdatedListViewController.h"

#include "Core/API/Commerce/CouponListReply.h"
#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponCheckViewController.h"
#include "ViewControllers/Coupon/CouponListRules.h"
#include "ViewControllers/Coupon/JurvanCBOutdatedTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(CouponOutdatedListViewController)

namespace {

constexpr unsigned kCentre = 2;

} // namespace

// Starts without a shop, so nothing is fetched unless the form property is set before the view
// loads.
CouponOutdatedListViewController::CouponOutdatedListViewController(QObject *parent)
    : CouponOutdatedListViewController(nullptr, parent)
{
}

CouponOutdatedListViewController::CouponOutdatedListViewController(const std::shared_ptr<JurvanShop> &form,
                                                                   QObject *parent)
    : JurvanCouponListBaseViewController(parent), m_form(form)
{
    setTitle(Title);
}

pf::CodingPtr CouponOutdatedListViewController::formRecord() const
{
    return m_form;
}

// A record that is not a JurvanShop becomes a null form, which viewDidLoad treats like a missing
// shop.
void CouponOutdatedListViewController::setFormRecord(const pf::CodingPtr &record)
{
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void CouponOutdatedListViewController::viewDidLoad()
{
    JurvanCouponListBaseViewController::viewDidLoad();
    // fetchData reads the form without a check of its own, so this condition has to come first.
    if (m_form && !m_form->formId.isEmpty())
        fetchData();
}

void CouponOutdatedListViewController::fetchData()
{
    JVSDUtilitiesToast::showToastInView(view(), CouponListRules::LoadingToast, kCentre);
    // The reply may come after the screen is gone; the guarded pointer is null by then and the
    // callback stops.
    QPointer<CouponOutdatedListViewController> self(this);
    setActiveOperation(JurvanSDLibraryCoupons::getOutdatedCouponsWithShopId(
        m_form->formId, ReplyReading::handing(&CouponListReply::couponsOf, [self](const std::optional<CouponListReply::Coupons> &coupons) {
            if (!self)
                return;
            JVSDUtilitiesToast::removeToastFromParentView();
            // No value means failure and leaves the rows as they were. An empty list is a valid
            // answer and goes on to replace them.
            if (!coupons) {
                JVSDUtilitiesToast::showToastInView(self->view(), CouponListRules::LoadFailedToast, 2, kCentre);
                return;
            }
            self->mutableData() = *coupons;
            self->tableView()->reloadData();
        })));
}

// The coupon's index is the section, so a section never holds a second row.
int CouponOutdatedListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return 1;
}

pf::TableViewCell *CouponOutdatedListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                    const pf::IndexPath &indexPath)
{
    // The cast gives null both for an empty reuse queue and for a cell of another class; either
    // way a new cell is made.
    auto *cell = qobject_cast<JurvanCBOutdatedTableViewCell *>(
        tableView->dequeueReusableCell(JurvanCouponBriefTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new JurvanCBOutdatedTableViewCell;
    cell->setCoupon(couponAt(indexPath.section()));
    return cell;
}

qreal CouponOutdatedListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return JurvanCouponBriefTableViewCell::height();
}

// Only the first section has its own height, 20; section 1 and later take the base class's.
qreal CouponOutdatedListViewController::tableViewHeightForHeaderInSection(pf::TableView *tableView, int section)
{
    return section == 0 ? kFirstHeaderHeight : JurvanCouponListBaseViewController::tableViewHeightForHeaderInSection(tableView, section);
}

void CouponOutdatedListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto coupon = couponAt(indexPath.section());
    pf::NavigationController *stack = navigationController();
    if (!coupon || !stack)
        return;
    auto *page = new CouponCheckViewController(coupon);
    // Set before the push, so the page already knows it when it appears.
    page->setDisableEditAction(true);
    stack->pushViewController(page, true);
}
