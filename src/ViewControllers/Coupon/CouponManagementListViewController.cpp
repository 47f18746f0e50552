/*
 * Runs a table page whose data source switches between two modes. loadTableView puts the add line
 * above the rows and the expired line below them, and viewDidLoad registers for the editors'
 * notifications before it requests the list. The reply and the notification handlers change the
 * list held by the base class and then call reloadTableView, which derives m_shouldShowNonCell
 * from it. When the flag is set, the table is one section with one placeholder row; when it is
 * clear, each coupon is a section of its own and the base class supplies the rows. List changes
 * must therefore go through reloadTableView.
 */
#include "ViewControllers/Coupon/CouponManagementListViewController.h"

#include "Core/API/Commerce/CouponListReply.h"
#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponCheckViewController.h"
#include "ViewControllers/Coupon/CouponCreateViewController.h"
#include "ViewControllers/Coupon/CouponEditorNotifications.h"
#include "ViewControllers/Coupon/CouponListRules.h"
#include "ViewControllers/Coupon/CouponOutdatedListViewController.h"

JV_REGISTER_VIEW_CONTROLLER(CouponManagementListViewController)

namespace {

constexpr qreal kRowGap = 20;
constexpr qreal kFooterBottomGap = 50;
constexpr qreal kEmptyRowHeight = 45;

// Gives null when the notification's object holds no record or a record of another type. The three
// handlers test for that, so such a notification changes no rows.
std::shared_ptr<JurvanCoupon> couponOf(const pf::Notification &notification)
{
    return std::dynamic_pointer_cast<JurvanCoupon>(notification.object().value<pf::CodingPtr>());
}

// A cell with its text centred across the whole row.
class EmptyCouponsCell : public pf::TableViewCell
{
public:
    EmptyCouponsCell() : pf::TableViewCell(CouponManagementListViewController::EmptyIdentifier), m_label(new pf::Label(contentView()))
    {
        // The placeholder stands for no coupon, so it shows no selection;
        // tableViewDidSelectRowAtIndexPath ignores a tap on it as well.
        setSelectionStyle(SelectionStyle::None);
        m_label->setText(CouponManagementListViewController::EmptyText);
        m_label->setTextAlignment(pf::TextAlignment::Center);
        m_label->setTextColor(skinColor(SkinPalette::b));
        m_label->setFont(pf::Font::system(17));
    }

protected:
    void layoutSubviews() override
    {
        // The base layout runs first, so the label takes the content view's bounds as that layout
        // leaves them.
        pf::TableViewCell::layoutSubviews();
        m_label->setFrame(contentView()->bounds());
    }

private:
    pf::Label *m_label;
};

} // namespace

// Starts without a shop, which can follow through the form property. It has to be set before the
// view loads, because loadTableView and viewDidLoad read it there.
CouponManagementListViewController::CouponManagementListViewController(QObject *parent)
    : CouponManagementListViewController(nullptr, parent)
{
}

CouponManagementListViewController::CouponManagementListViewController(const std::shared_ptr<JurvanShop> &form,
                                                                       QObject *parent)
    : JurvanCouponListBaseViewController(parent), m_form(form)
{
    setTitle(Title);
}

pf::CodingPtr CouponManagementListViewController::formRecord() const
{
    return m_form;
}

void CouponManagementListViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record that is not a JurvanShop leaves the form null. Nothing is rebuilt or fetched here,
    // so a table that is already loaded keeps its header and rows.
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void CouponManagementListViewController::loadTableView()
{
    JurvanCouponListBaseViewController::loadTableView();
    // Without a form the function counts as opened. Only a shop whose couponFunctionOpened is
    // false gets the closed text, in the other colour.
    const bool opened = !m_form || m_form->couponFunctionOpened;
    const AttributedText add(opened ? AddText : AddClosedText,
                             {{AttributedText::ForegroundColorAttribute, skinColor(opened ? SkinPalette::d : SkinPalette::b)}});
    // Stays null for a closed shop, so the header is built without a recognizer and a tap on it
    // does not reach handleAddCouponTap.
    pf::TapGestureRecognizer *addTap = nullptr;
    if (opened) {
        addTap = new pf::TapGestureRecognizer;
        addTap->addAction([this](pf::GestureRecognizer *) { handleAddCouponTap(); });
    }
    tableView()->setTableHeaderView(
        headerFooterViewWithAttributedText(add, pf::TextAlignment::Center, false, kRowGap, 0, addTap));

    const AttributedText outdated(OutdatedText, {{AttributedText::FontAttribute, pf::Font::boldSystem(17)},
                                                 {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::e)}});
    // Unlike the add line, this one gets its tap whether or not the shop's coupons are opened, so
    // expired coupons stay reachable for a closed shop.
    auto *outdatedTap = new pf::TapGestureRecognizer;
    outdatedTap->addAction([this](pf::GestureRecognizer *) { handleOutdatedCouponTap(); });
    tableView()->setTableFooterView(headerFooterViewWithAttributedText(outdated, pf::TextAlignment::Left, true, kRowGap,
                                                                       kFooterBottomGap, outdatedTap));
}

void CouponManagementListViewController::viewDidLoad()
{
    JurvanCouponListBaseViewController::viewDidLoad();
    addObservers();
    // fetchData dereferences m_form, so this test guards it. Without a shop id no request goes out
    // and m_shouldShowNonCell stays false: the table has no sections, not even the placeholder,
    // until a reload.
    if (m_form && !m_form->formId.isEmpty())
        fetchData();
}

void CouponManagementListViewController::addObservers()
{
    // Keeps registration to one round. Registered twice, didCreateCoupon could run twice for one
    // notification and prepend the same coupon two times.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanCCCreateViewControllerDidCreateCouponNotification,
                       [this](const pf::Notification &n) { didCreateCoupon(n); });
    center.addObserver(this, JurvanCCEditViewControllerDidUpdateCouponNotification,
                       [this](const pf::Notification &n) { didUpdateCoupon(n); });
    center.addObserver(this, JurvanCCEditViewControllerDidDeleteCouponNotification,
                       [this](const pf::Notification &n) { didDeleteCoupon(n); });
}

void CouponManagementListViewController::fetchData()
{
    // Needs a non-null m_form. The loading toast stays up until the reply handler below takes it
    // down.
    JVSDUtilitiesToast::showToastInView(view(), CouponListRules::LoadingToast, JVSDUtilitiesToast::kGravityCenter);
    // The reply can come after the page is gone. The guarded pointer turns null then, and the
    // handler leaves before it touches a member.
    QPointer<CouponManagementListViewController> self(this);
    setActiveOperation(JurvanSDLibraryCoupons::getValidCouponsWithShopId(
        m_form->formId, ReplyReading::handing(&CouponListReply::couponsOf, [self](const std::optional<CouponListReply::Coupons> &coupons) {
            if (!self)
                return;
            // Comes before the failure branch, so that it takes down the loading toast and not the
            // failure toast shown next.
            JVSDUtilitiesToast::removeToastFromParentView();
            // An absent value means the load failed: the rows and the flag stay as they were. An
            // empty list is a success and leads to the placeholder row.
            if (!coupons) {
                JVSDUtilitiesToast::showToastInView(self->view(), CouponListRules::LoadFailedToast, 2,
                                                    JVSDUtilitiesToast::kGravityCenter);
                return;
            }
            // The reply replaces the whole list instead of adding to it, so a repeated fetch does
            // not double the rows.
            self->mutableData() = *coupons;
            self->reloadTableView();
        })));
}

void CouponManagementListViewController::reloadTableView()
{
    // Set before reloadData, because the data source methods read the flag to answer the table.
    // With 0 coupons they report 1 section with 1 row of height 45; with 3 coupons they report 3
    // sections.
    m_shouldShowNonCell = data().isEmpty();
    tableView()->reloadData();
}

void CouponManagementListViewController::handleAddCouponTap()
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new CouponCreateViewController(m_form), true);
}

void CouponManagementListViewController::handleOutdatedCouponTap()
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new CouponOutdatedListViewController(m_form), true);
}

// Following the editors

void CouponManagementListViewController::returnHere()
{
    // Pops whatever lies above this page, such as the editor that posted the notification. Outside
    // a navigation controller nothing is popped, and the handlers still update the list.
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
}

void CouponManagementListViewController::didCreateCoupon(const pf::Notification &notification)
{
    // The return does not depend on the coupon: even a notification without a usable record brings
    // the stack back here.
    returnHere();
    if (const auto coupon = couponOf(notification)) {
        // The new coupon goes first, so it becomes section 0. If it is the first one, the reload
        // clears the flag and the placeholder gives way to it.
        mutableData().prepend(coupon);
        reloadTableView();
    }
}

void CouponManagementListViewController::didUpdateCoupon(const pf::Notification &notification)
{
    returnHere();
    if (const auto coupon = couponOf(notification)) {
        // The rule edits the list in place; the reload after it also recomputes the flag, in case
        // the list has become empty.
        CouponListRules::applyUpdate(mutableData(), coupon);
        reloadTableView();
    }
}

void CouponManagementListViewController::didDeleteCoupon(const pf::Notification &notification)
{
    returnHere();
    if (const auto coupon = couponOf(notification)) {
        // When this removes the last coupon, the reload finds the list empty and the placeholder
        // row comes back.
        CouponListRules::applyDelete(mutableData(), coupon);
        reloadTableView();
    }
}

// Table

int CouponManagementListViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // One section per coupon, so a section number is also an index into data(). The placeholder
    // needs a section too, although the list is empty then.
    return m_shouldShowNonCell ? 1 : int(data().size());
}

int CouponManagementListViewController::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    return m_shouldShowNonCell ? 1 : JurvanCouponListBaseViewController::tableViewNumberOfRowsInSection(tableView, section);
}

pf::TableViewCell *CouponManagementListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                      const pf::IndexPath &indexPath)
{
    // The base class is asked only while there are coupons; in placeholder mode there is no entry
    // in data() for section 0.
    if (!m_shouldShowNonCell)
        return JurvanCouponListBaseViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // The placeholder has its own identifier, so the cell dequeued here is not one made for a
    // coupon. Its text is fixed, so a reused one needs no refilling.
    if (auto *cell = tableView->dequeueReusableCell(EmptyIdentifier))
        return cell;
    return new EmptyCouponsCell;
}

qreal CouponManagementListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                           const pf::IndexPath &indexPath)
{
    return m_shouldShowNonCell ? kEmptyRowHeight
                               : JurvanCouponListBaseViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

pf::View *CouponManagementListViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    // The title belongs to the list as a whole, so only the first section carries it. Section 0 is
    // also the placeholder's, so the title stands above an empty list too.
    if (section != 0)
        return nullptr;
    auto *header = new JurvanHeaderFooterView;
    header->textLabel()->setText(SectionTitle);
    return header;
}

void CouponManagementListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // The section picks the coupon and the row number plays no part. In placeholder mode the
    // coupon is null, so nothing is pushed.
    const auto coupon = m_shouldShowNonCell ? nullptr : couponAt(indexPath.section());
    pf::NavigationController *stack = navigationController();
    if (coupon && stack)
        stack->pushViewController(new CouponCheckViewController(coupon), true);
}
