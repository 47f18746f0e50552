/*
 * Shows the service categories as a grouped table and opens the screen behind a tapped entry.
 * loadView builds the bar and the table, viewDidLoad then asks for the categories, and
 * categoriesAnswered filters the reply, caches it and passes it to showCategories. If the list is
 * still empty after that, the cached categories are shown instead. The table callbacks read
 * m_categories, which lies one behind the table's sections because section 0 is the favourites
 * row. A tap on a grid item arrives through the cell delegate, not through row selection.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanLikedServiceProviderListViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderListViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryTableViewCell.h"

#include <QtMath>

JV_REGISTER_VIEW_CONTROLLER(SPCategoryViewController)

namespace {

constexpr qreal kFavouritesInset = 15;

} // namespace

SPCategoryViewController::SPCategoryViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

SPCategoryViewController::~SPCategoryViewController()
{
    // The table may already be gone, or may outlive this object. Detaching it keeps it from
    // calling back into a destroyed data source and delegate.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void SPCategoryViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    // A null column is stored, but the title last set stays. The bar is missing while loadView has
    // not built it; viewDidLoad hands it the title then.
    if (!clip)
        return;
    setTitle(clip->name);
    if (m_navigationBar)
        m_navigationBar->setTitle(title());
}

pf::CodingPtr SPCategoryViewController::clipRecord() const
{
    return m_clip;
}

void SPCategoryViewController::setClipRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null, so it clears the column.
    setClip(std::dynamic_pointer_cast<JurvanClip>(record));
}

pf::Image SPCategoryViewController::tabImage() const
{
    return styledTabImage(QStringLiteral("tab_sp.png"));
}

pf::Image SPCategoryViewController::highlightedTabImage() const
{
    return styledTabImage(QStringLiteral("tab_sp_pressed.png"));
}

QString SPCategoryViewController::tabTitle() const
{
    const auto column = tabClip();
    // A tab without a column, or whose column has an empty htext, falls back to "周边".
    return column && !column->htext.isEmpty() ? column->htext : DefaultTabTitle;
}

// Building.

void SPCategoryViewController::loadView()
{
    // A tab is handed its column as the tab's own.
    if (!m_clip && tabClip())
        setClip(tabClip());
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), FrameMetrics::kNavigationBarHeight));
    root->addSubview(m_navigationBar);
    // A tab has nothing to go back to.
    if (pf::Button *left = showAsTabbedView() ? nullptr : JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    // The table takes what the bar leaves: with a root 460 high and a bar ending at 44, it starts
    // at 44 and is 416 high.
    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top),
                                    pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table behind the bar, which was added earlier and so stays on top.
    root->insertSubview(m_tableView, 0);
}

void SPCategoryViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // setClip may have run in loadView before the bar existed, so the title reaches the bar here
    // at the latest.
    m_navigationBar->setTitle(title());
    fetchCategories();
}

void SPCategoryViewController::navigationLeftButtonTapped()
{
    // The request is cancelled before the screen is left, while the active operation can still be
    // reached from here.
    if (const auto operation = activeOperation())
        operation->cancel();
    FramePresenter::leave(this, true);
}

// Loading.

void SPCategoryViewController::fetchCategories()
{
    // This toast stays until categoriesAnswered takes it down, whatever the outcome.
    JVSDUtilitiesToast::showToastInView(view(), LoadingText, JVSDUtilitiesToast::kGravityCenter);
    // The reply may come after the screen is destroyed. The guarded pointer is null by then and
    // the reply is dropped.
    QPointer<SPCategoryViewController> self(this);
    setActiveOperation(JurvanSDLibraryServiceProviders::getServiseCategoryWithCompletionBlock(
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->categoriesAnswered(reply, error);
        }));
}

void SPCategoryViewController::categoriesAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // Comes before the failure toast below, so that removing the loading toast cannot take the
    // failure message with it.
    JVSDUtilitiesToast::removeToastFromParentView();
    // An error and a reply without a "cate" array both end as nullopt and show the failure toast.
    // An empty array is a valid answer and shows none.
    const auto cate = error ? std::nullopt : JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("cate")]);
    const auto &columns = JurvanAppStatus::sharedInstance().userColumns;
    if (!cate) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    } else {
        // Filtering comes first; the nearby shops are then worked into the filtered tree from the
        // server's "showStreet" and the user's columns.
        const CategoryList tree = SPCategoryListRules::withNearbyShops(
            JurvanSDLibraryServiceProviders::filteredSPCategoriesWithArray(cate->toVariantList()),
            reply[QStringLiteral("showStreet")], columns);
        // Stored before the comparison, so the cache is written even when the table needs no
        // reload.
        JurvanSDLibraryServiceProviders::setSPCategoryToCache(tree);
        if (!SPCategoryListRules::sameCategories(tree, m_categories))
            showCategories(tree);
        // Reached after a usable reply only, and needs both rows to show and a column to mark; a
        // tab or screen without a column skips it.
        if (!m_categories.isEmpty() && m_clip)
            JurvanNotificationCenter::defaultCenter().setClipToLatest(m_clip->clipId);
    }
    // Runs after a failure as well as after an empty answer. Categories already on screen survive
    // a failed request, because m_categories is not touched by it. A missing cache counts as an
    // empty list.
    if (m_categories.isEmpty()) {
        const CategoryList archived = SPCategoryListRules::restoredFromArchive(
            JurvanSDLibraryServiceProviders::SPCategoriesFromCache().value_or(CategoryList()), columns);
        if (!archived.isEmpty())
            showCategories(archived);
    }
}

void SPCategoryViewController::showCategories(const CategoryList &categories)
{
    // The list changes at once and only the reload is posted, so the emptiness checks in
    // categoriesAnswered already see the new list.
    m_categories = categories;
    // The table is tested inside the block because it may be gone by the time the block runs.
    pf::MainQueue::post(this, [this] {
        if (m_tableView)
            m_tableView->reloadData();
    });
}

// Table.

std::shared_ptr<JurvanSPCategory> SPCategoryViewController::parentCategoryForSection(int index) const
{
    // The index is a position in m_categories, so table callbacks pass their section less one.
    // Section 3 reads entry 2, and section 0 asks for -1 and gets null.
    return index >= 0 && index < m_categories.size() ? m_categories.at(index) : nullptr;
}

int SPCategoryViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // The extra section is the favourites row, which is there even with no categories: six
    // categories make seven sections, none makes one.
    return int(m_categories.size()) + 1;
}

int SPCategoryViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    if (section == 0)
        return 1;
    const auto category = parentCategoryForSection(section - 1);
    // How many grid rows a category needs is left to the same rules class that later picks each
    // row's items, so the two have to agree.
    return category ? SPCategoryListRules::numberOfRows(*category) : 0;
}

pf::TableViewCell *SPCategoryViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                            const pf::IndexPath &indexPath)
{
    if (indexPath.section() == 0)
        return favouritesCell(tableView);
    // The cast yields null both for an empty reuse queue and for a cell of another type; either
    // way a new cell is made.
    auto *cell = qobject_cast<SPCategoryTableViewCell *>(
        tableView->dequeueReusableCell(SPCategoryTableViewCell::CellIdentifier));
    if (!cell) {
        cell = new SPCategoryTableViewCell;
        // Set once on creation, as a reused cell comes from this screen's own table and already
        // reports here.
        cell->setDelegate(this);
    }
    const auto category = parentCategoryForSection(indexPath.section() - 1);
    // Set on each pass, with an empty list when the category is missing, so that a reused cell is
    // not left with the items of its former row.
    cell->setCategories(category ? SPCategoryListRules::categoriesForRow(*category, indexPath.row()) : CategoryList());
    return cell;
}

pf::TableViewCell *SPCategoryViewController::favouritesCell(pf::TableView *tableView)
{
    // The row's content is fixed, so a reused cell goes back as it is.
    if (auto *cell = tableView->dequeueReusableCell(FavouritesCellIdentifier))
        return cell;
    auto *cell = new pf::TableViewCell(FavouritesCellIdentifier);
    // This takes away the highlight; the tap is still handled in tableViewDidSelectRowAtIndexPath.
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    cell->setAccessoryType(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    // Inset on both sides: a content view 320 wide gives a label 290 wide, starting at 15.
    auto *label = new pf::Label(cell->contentView()->bounds().adjusted(kFavouritesInset, 0, -kFavouritesInset, 0),
                                cell->contentView());
    label->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    // Clear rather than white, so that it never covers the row's hairline.
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(17));
    label->setTextColor(skinColor(SkinPalette::d));
    label->setText(FavouritesText);
    return cell;
}

qreal SPCategoryViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return indexPath.section() == 0 ? kFavouritesRowHeight : kGridRowHeight;
}

qreal SPCategoryViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section == 0 ? kFirstHeaderHeight : kHeaderHeight;
}

qreal SPCategoryViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    // The favourites shift the sections by one, so the last section's number equals the size of
    // the list. With six categories section 6 gets 20 and the others 0.1; with none, section 0 is
    // itself the last and gets 20.
    return section == m_categories.size() ? kLastFooterHeight : kFooterHeight;
}

pf::View *SPCategoryViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    const auto category = parentCategoryForSection(section - 1);
    // Section 0 has no category and gets a bare view, which leaves its header as an empty gap.
    return category ? headerViewWithTitle(category->catName) : new pf::View;
}

pf::View *SPCategoryViewController::tableViewViewForFooterInSection(pf::TableView *, int)
{
    return new pf::View;
}

pf::View *SPCategoryViewController::headerViewWithTitle(const QString &title) const
{
    // Width and colour come from the table, so this must not be called before loadView.
    auto *header = new pf::View(QRectF(0, 0, m_tableView->bounds().width(), kHeaderHeight));
    header->setBackgroundColor(m_tableView->backgroundColor());
    auto *label = new pf::Label(QRectF(), header);
    label->setFont(pf::Font::boldSystem(15));
    label->setTextColor(skinColor(SkinPalette::c));
    label->setNumberOfLines(1);
    label->setBackgroundColor(header->backgroundColor());
    label->setText(title);
    const QSizeF size = label->sizeThatFits(QSizeF());
    // Rounded up so that a fractional text size is not cut off.
    const QSizeF whole(qCeil(size.width()), qCeil(size.height()));
    // The text is placed by its bottom edge: a measured height of 17.9 becomes 18, which puts the
    // label at 16 to 34 and leaves 10 points under it in the 44-point header.
    label->setFrame(QRectF(QPointF(kHeaderTextLeft, kHeaderTextBottom - whole.height()), whole));
    return header;
}

void SPCategoryViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                        const pf::IndexPath &)
{
    cell->setBackgroundColor(Qt::white);
    // Repeats the table's zero inset on the cell itself, for favourites and grid rows alike.
    cell->setSeparatorInset(QMarginsF());
}

void SPCategoryViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Rows of the other sections open nothing here; their items report through
    // categoryCellDidSelecteCategory.
    if (indexPath.section() == 0)
        FramePresenter::push(std::make_unique<JurvanLikedServiceProviderListViewController>(), this);
}

// A shop-list item opens its column's shops; an item without a column or an id would open a list
// that never loads, so it opens nothing.
void SPCategoryViewController::categoryCellDidSelecteCategory(SPCategoryTableViewCell *,
                                                              const std::shared_ptr<JurvanSPCategory> &category)
{
    // The column is tested first, so an item with both a column and an id opens the shop list. The
    // category itself must not be null.
    if (category->clip) {
        FramePresenter::push(ScreenByName::makeWithRecord(QStringLiteral("ShopListViewController"),
                                                          ScreenRequest::Initializer::WithClip, category->clip),
                             this);
    } else if (!category->catId.isEmpty()) {
        FramePresenter::push(std::make_unique<JurvanServiceProviderListViewController>(category), this);
    }
}
