/*
 * Builds a screen of a navigation bar over a grouped table and serves as that table's data source
 * and delegate. loadView makes the root view, then the bar, then the table, and viewDidLoad puts
 * the title into the bar. The table reads the coupon list by section index, so whoever changes the
 * list must reload the table afterwards. The text-row builders take their width from the table
 * once it exists and from the root view before that.
 */
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Coupon/JurvanCouponBriefTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCouponCountTableViewCell.h"

namespace {

// The first header is as high as one text row and later ones are plain gaps: three coupons give
// headers of 45, 10 and 10 points. The footer is kept practically flat, so the space between
// coupons comes from the headers.
constexpr qreal kFirstHeaderHeight = 45;
constexpr qreal kHeaderHeight = 10;
constexpr qreal kFooterHeight = 0.01;
constexpr int kRowsPerCoupon = 2;

} // namespace

JurvanCouponListBaseViewController::JurvanCouponListBaseViewController(QObject *parent)
    : JVBaseViewController(QString(), parent)
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

JurvanCouponListBaseViewController::~JurvanCouponListBaseViewController()
{
    // The table may outlive this controller or be gone already. If it is still there, it must stop
    // pointing at an object that is being destroyed.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

std::shared_ptr<JurvanCoupon> JurvanCouponListBaseViewController::couponAt(int index) const
{
    // With three coupons, indexes 0 to 2 give a coupon, while -1 and 3 give null.
    return index >= 0 && index < m_data.size() ? m_data.at(index) : nullptr;
}

// Building.

void JurvanCouponListBaseViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    // The order matters: the bar and the table are both added to view(), and the table's top is
    // read from the bar's frame.
    setView(root);
    loadNavigationBar();
    loadTableView();
}

void JurvanCouponListBaseViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    loadNavigationLeftButton();
    loadNavigationRightButton();
}

void JurvanCouponListBaseViewController::loadNavigationLeftButton()
{
    pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    // A button type without a button leaves the bar's left side empty.
    if (!left)
        return;
    left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(left);
}

void JurvanCouponListBaseViewController::loadTableView()
{
    const qreal top = m_navigationBar->frame().bottom();
    const QRectF bounds = view()->bounds();
    // The table fills what the bar leaves: under a bar ending at 44 in a view 460 high, it starts
    // at 44 and is 416 high.
    m_tableView = new pf::TableView(QRectF(0, top, bounds.width(), bounds.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    // Lets the table's height follow the root view when that is resized.
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    // Index 0 puts the table beneath the bar, although the bar was added earlier.
    view()->insertSubview(m_tableView, 0);
}

void JurvanCouponListBaseViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // The title is read here and not at construction, so one set by a subclass constructor
    // replaces the default.
    loadNavigationTitle();
}

void JurvanCouponListBaseViewController::loadNavigationTitle()
{
    m_navigationBar->setTitle(title());
}

void JurvanCouponListBaseViewController::navigationLeftButtonTapped()
{
    // A request still running is cancelled before the screen is left.
    if (const auto operation = activeOperation())
        operation->cancel();
    FramePresenter::leave(this, true);
}

// Text rows.

pf::View *JurvanCouponListBaseViewController::cellViewWithOrigin(const QPointF &origin, qreal height,
                                                                 const std::optional<AttributedText> &text,
                                                                 pf::TextAlignment alignment, bool disclosureIndicator,
                                                                 bool separator)
{
    const qreal width = m_tableView ? m_tableView->frame().width() : view()->bounds().width();
    // The row is created without a parent; the caller has to add it to a view.
    auto *row = new pf::View(QRectF(origin, QSizeF(width, height)));
    row->setBackgroundColor(Qt::white);
    if (text) {
        // The inset applies to both sides. In a row 320 wide, left-aligned text gets 300 points
        // from x 10, and right-aligned text gets 266 from x 27, ending at 293.
        const qreal inset = alignment == pf::TextAlignment::Right ? kRightAlignedInset : kTextRowInset;
        auto *label = new RLBAttributedLabel(row->bounds().adjusted(inset, 0, -inset, 0), row);
        label->setBackgroundColor(row->backgroundColor());
        label->setAttributedText(*text);
        label->setTextAlignment(alignment);
    }
    if (disclosureIndicator) {
        // Centred vertically, 10 points from the right edge: in a row of 320 by 45 it sits at x
        // 299, y 14, so right-aligned text ending at 293 stays 6 points clear of it.
        auto *indicator = new pf::ImageView(
            QRectF(QPointF(width - kIndicatorSize.width() - kIndicatorRight, (height - kIndicatorSize.height()) / 2),
                   kIndicatorSize),
            row);
        indicator->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator")));
    }
    if (separator) {
        const QColor line = skinColor(SkinPalette::k);
        // The resizing masks keep this line at the top edge and the other at the bottom edge if
        // the row's height changes.
        auto *top = new pf::View(QRectF(0, 0, width, kSeparatorHeight), row);
        top->setBackgroundColor(line);
        top->setAutoresizingMask(pf::View::FlexibleBottomMargin);
        auto *bottom = new pf::View(QRectF(0, height - kSeparatorHeight, width, kSeparatorHeight), row);
        bottom->setBackgroundColor(line);
        bottom->setAutoresizingMask(pf::View::FlexibleTopMargin);
    }
    return row;
}

pf::View *JurvanCouponListBaseViewController::headerFooterViewWithAttributedText(
    const std::optional<AttributedText> &text, pf::TextAlignment alignment, bool disclosureIndicator, qreal topGap,
    qreal bottomGap, pf::GestureRecognizer *gestureRecognizer)
{
    const qreal width = m_tableView ? m_tableView->frame().width() : view()->bounds().width();
    // Gaps of 10 above and 5 below give a container 60 high with the row at y 10.
    auto *container = new pf::View(QRectF(0, 0, width, topGap + kTextRowHeight + bottomGap));
    // The gaps take the table's colour, so only the white row stands out.
    container->setBackgroundColor(m_tableView ? m_tableView->backgroundColor() : view()->backgroundColor());
    pf::View *row = cellViewWithOrigin(QPointF(0, topGap), kTextRowHeight, text, alignment, disclosureIndicator, true);
    container->addSubview(row);
    if (gestureRecognizer) {
        row->addGestureRecognizer(gestureRecognizer);
        row->setUserInteractionEnabled(true);
    }
    return container;
}

// The default table: one section per coupon, so a short list never reads past its end.

int JurvanCouponListBaseViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(m_data.size());
}

int JurvanCouponListBaseViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return kRowsPerCoupon;
}

pf::TableViewCell *JurvanCouponListBaseViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                      const pf::IndexPath &indexPath)
{
    // The section number is the coupon's index. Should the list have shrunk since the last reload,
    // the coupon is null and is handed to the cell as such.
    const auto coupon = couponAt(indexPath.section());
    if (indexPath.row() == 0) {
        auto *cell = qobject_cast<JurvanCouponBriefTableViewCell *>(
            tableView->dequeueReusableCell(JurvanCouponBriefTableViewCell::ReuseIdentifier));
        // The cast gives null both when no cell is waiting for reuse and when the waiting one is
        // of another class; either way a new cell is made.
        if (!cell)
            cell = new JurvanCouponBriefTableViewCell;
        // Set on new and reused cells alike, since a reused one still holds the coupon of its
        // former section.
        cell->setCoupon(coupon);
        return cell;
    }
    auto *cell = qobject_cast<JurvanCouponCountTableViewCell *>(
        tableView->dequeueReusableCell(JurvanCouponCountTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new JurvanCouponCountTableViewCell;
    cell->setCoupon(coupon);
    return cell;
}

qreal JurvanCouponListBaseViewController::tableViewHeightForRowAtIndexPath(pf::TableView *,
                                                                           const pf::IndexPath &indexPath)
{
    // Must split the rows as the cell method does: row 0 is the brief, the other one the count.
    return indexPath.row() == 0 ? JurvanCouponBriefTableViewCell::height() : JurvanCouponCountTableViewCell::height();
}

qreal JurvanCouponListBaseViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section == 0 ? kFirstHeaderHeight : kHeaderHeight;
}

qreal JurvanCouponListBaseViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kFooterHeight;
}
