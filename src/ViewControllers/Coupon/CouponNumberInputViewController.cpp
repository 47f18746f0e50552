/*
 * Fills a grouped table with coupons from a single request and keeps it current by pulling down.
 * viewDidLoad starts a refresh through m_refresh, whose callback is getCouponslist, and the answer
 * lands in replyArrived. There a good reply replaces m_dataArray, chooses the header above the
 * rows and reloads, while the table's callbacks read their rows from that list. A tapped row hands
 * its coupon to a pushed check page, and the back button cancels running requests before popping.
 */
#include "ViewControllers/Coupon/CouponNumberInputViewController.h"

#include "Core/API/Commerce/CouponListReply.h"
#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponCheckViewController.h"
#include "ViewControllers/Coupon/CouponNumberInputCell.h"

JV_REGISTER_VIEW_CONTROLLER(CouponNumberInputViewController)

namespace {

constexpr qreal kFooterHeight = 0.1;
constexpr qreal kNoHeader = 0.01;
constexpr QPointF kSectionTitleOrigin(15, 20);
constexpr qreal kEmptyTextTop = 30;
const QColor kSeparatorColor(220, 220, 220);
const QColor kEmptyTextColor(188, 188, 188);

} // namespace

CouponNumberInputViewController::CouponNumberInputViewController(QObject *parent)
    : JurvanCouponInputBaseViewController(parent)
{
    setTitle(Title);
}

CouponNumberInputViewController::~CouponNumberInputViewController()
{
    // The pointer is null when the table was never loaded or has already been destroyed. A table
    // that outlives this object would otherwise still call a dead data source and delegate.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void CouponNumberInputViewController::loadScrollView()
{
    JurvanCouponInputBaseViewController::loadScrollView();
    // The table starts at the bar's lower edge and gives up the bar's height. With a bar 64 high
    // at the top of a view 568 high, it begins at 64, is 504 high and ends at the view's bottom
    // edge.
    const qreal top = navigationBar()->frame().bottom();
    const QRectF area = view()->bounds();
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - navigationBar()->frame().height()),
                                    pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setSeparatorColor(kSeparatorColor);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    view()->insertSubviewBelow(m_tableView, navigationBar());

    // The refresh helper is given the table before it is asked to load its header.
    m_refresh.attachScrollView(m_tableView);
    m_refresh.loadHeader();
    replaceScrollView(m_tableView);
}

void CouponNumberInputViewController::viewDidLoad()
{
    JurvanCouponInputBaseViewController::viewDidLoad();
    // The first load runs as if the user had pulled, so it shares one path with later refreshes.
    pullTableViewToRefresh();
}

void CouponNumberInputViewController::pullTableViewToRefresh()
{
    m_refresh.pullTableViewToRefresh();
}

void CouponNumberInputViewController::getCouponslist()
{
    // The reply may arrive after the screen is gone. The lambda therefore holds this guarded
    // pointer, which turns null on destruction, instead of a plain this.
    QPointer<CouponNumberInputViewController> self(this);
    m_getCouponsOperation = JurvanSDLibraryCoupons::getAllCouponsWithShopId(
        QString(), ReplyReading::handing(&CouponListReply::allCouponsOf,
                                         [self](const std::optional<CouponListReply::Coupons> &coupons) {
                                             if (self)
                                                 self->replyArrived(coupons);
                                         }));
}

void CouponNumberInputViewController::replyArrived(const std::optional<QList<std::shared_ptr<JurvanCoupon>>> &coupons)
{
    // The toast and the refresh header are cleared before the result is examined, so a failed
    // request ends the refreshing state just as a good one does.
    JVSDUtilitiesToast::removeToastFromParentView();
    restTableRefreshSubview();
    // No value means failure, whereas an empty list is a valid answer. Returning here leaves
    // m_dataArray and the current header as they were.
    if (!coupons) {
        JVSDUtilitiesToast::showToastInView(view(), FailedToast, 2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    m_dataArray = *coupons;
    // The header is replaced on each good reply, so the empty message disappears once coupons
    // exist. No coupons gives the 200 point header with the text, and one or more gives a bare
    // view 0.01 high.
    m_tableView->setTableHeaderView(m_dataArray.isEmpty() ? emptyHeaderView()
                                                          : new pf::View(QRectF(0, 0, m_tableView->bounds().width(), kNoHeader)));
    m_tableView->reloadData();
}

void CouponNumberInputViewController::restTableRefreshSubview()
{
    m_refresh.resetTableRefreshSubview();
}

pf::View *CouponNumberInputViewController::emptyHeaderView()
{
    auto *header = new pf::View(QRectF(0, 0, m_tableView->bounds().width(), kEmptyHeaderHeight));
    header->setBackgroundColor(m_tableView->backgroundColor());
    auto *label = new pf::Label(header);
    label->setFont(pf::Font::system(12));
    label->setTextColor(kEmptyTextColor);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setBackgroundColor(Qt::transparent);
    label->setText(EmptyText);
    // The height is measured after font and text are set, since both determine it. The label spans
    // the view's width, so the centred alignment places the text in the middle.
    label->setFrame(QRectF(0, kEmptyTextTop, view()->bounds().width(), label->sizeThatFits(QSizeF()).height()));
    return header;
}

void CouponNumberInputViewController::navigationLeftButtonTapped()
{
    // Two requests may be running: the one tracked by the base class and this screen's own list
    // request. Either can be null, and both are cancelled before the pop.
    if (const auto operation = activeOperation())
        operation->cancel();
    if (m_getCouponsOperation)
        m_getCouponsOperation->cancel();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

// Table

int CouponNumberInputViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // With no coupons there is no section at all, so the section title does not appear under the
    // empty message.
    return m_dataArray.isEmpty() ? 0 : 1;
}

int CouponNumberInputViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_dataArray.size());
}

pf::TableViewCell *CouponNumberInputViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                   const pf::IndexPath &indexPath)
{
    // The cast yields null both when nothing can be reused and when the reused cell has another
    // type; either way a new cell is made.
    auto *cell = qobject_cast<CouponNumberInputCell *>(tableView->dequeueReusableCell(CouponNumberInputCell::ReuseIdentifier));
    if (!cell)
        cell = new CouponNumberInputCell;
    // value() gives a null pointer for a row outside the list, where operator[] would require a
    // valid index.
    cell->setCoupon(m_dataArray.value(indexPath.row()));
    return cell;
}

qreal CouponNumberInputViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return CouponNumberInputCell::height();
}

qreal CouponNumberInputViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionHeaderHeight;
}

qreal CouponNumberInputViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kFooterHeight;
}

pf::View *CouponNumberInputViewController::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    auto *header = new pf::View(QRectF(0, 0, navigationBar()->bounds().width(), kSectionHeaderHeight));
    auto *label = new pf::Label(header);
    label->setFont(pf::Font::boldSystem(15));
    label->setTextColor(skinColor(SkinPalette::b));
    label->setText(SectionTitle);
    // The label takes its measured size, so this has to follow the font and text.
    label->setFrame(QRectF(kSectionTitleOrigin, label->sizeThatFits(QSizeF())));
    return header;
}

void CouponNumberInputViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // A row outside the list gives a null coupon, and the condition below then skips the push, as
    // it does without a navigation stack.
    const auto coupon = m_dataArray.value(indexPath.row());
    if (pf::NavigationController *stack = navigationController(); coupon && stack)
        stack->pushViewController(new CouponCheckViewController(coupon), true);
}

// Pull to refresh

void CouponNumberInputViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_refresh.scrollViewDidScroll(scrollView);
}

void CouponNumberInputViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_refresh.scrollViewDidEndDragging(scrollView);
}
