/*
 * Joins three roles in one object: the screen is data source and delegate of its table and also
 * the delegate of the grid cells. The categories enter through the private reply handler and are
 * read back by the table callbacks and the public accessors. The column can be set directly or as
 * a generic record through the "clip" property, and both ways end in setClip. The views are
 * created in loadView, so their accessors return null before that.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryListRules.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryTableViewCellDelegate.h"

#include <QJsonValue>
#include <QPointer>

#include <optional>

class JurvanClip;

namespace pf {
class Error;
} // namespace pf

// The entry of the service directory ("便民服务", or the column's name): a "我的收藏" row, then
// one section per top category whose sub-categories form a grid of three a row, the user's
// shop-list columns as "周边店铺" when the server asks for them. The categories come from
// "sp/cats" once, and from the archive when the server gives none. A column of type 19 or a tab.
class SPCategoryViewController : public JVBaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public SPCategoryTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)

public:
    using CategoryList = SPCategoryListRules::CategoryList;

    // Holds until a column is set, whose name then replaces it.
    static inline const QString DefaultTitle = QStringLiteral("便民服务");
    static inline const QString DefaultTabTitle = QStringLiteral("周边");
    static inline const QString FavouritesText = QStringLiteral("我的收藏");
    static inline const QString LoadingText = QStringLiteral("获取中…");
    static inline const QString FailedText = QStringLiteral("获取失败");
    // favouritesCell returns whatever the table has queued under this key without a type check, so
    // no other kind of cell may use it in this table.
    static inline const QString FavouritesCellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kFavouritesRowHeight = 45;
    static constexpr qreal kGridRowHeight = 50;
    static constexpr qreal kHeaderHeight = 44;
    // The favourites section has no title, so its header is a plain gap.
    static constexpr qreal kFirstHeaderHeight = 20;
    static constexpr qreal kLastFooterHeight = 20;
    // For each section but the last: practically no gap, as the next section's header already
    // separates the two.
    static constexpr qreal kFooterHeight = 0.1;
    static constexpr qreal kHeaderTextLeft = 15;
    // The bottom edge of the title, measured from the header's top; it must stay below
    // kHeaderHeight. 34 of 44 leaves 10 points under the text.
    static constexpr qreal kHeaderTextBottom = 34;

    explicit SPCategoryViewController(QObject *parent = nullptr);
    ~SPCategoryViewController() override;

    const std::shared_ptr<JurvanClip> &clip() const { return m_clip; }
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    // The same column as clip(), typed as the "clip" property needs it.
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &record);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    // Empty until a reply or the cache has supplied something.
    const CategoryList &categories() const { return m_categories; }

    // Shows its toast in view() and returns at once; the result arrives later in
    // categoriesAnswered.
    void fetchCategories();
    void navigationLeftButtonTapped();

    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;
    QString tabTitle() const override;

    // The category of a table section (section 0 is the favourites row); nil outside the list.
    std::shared_ptr<JurvanSPCategory> parentCategoryForSection(int index) const;
    // Needs the table, whose width and background it takes over.
    pf::View *headerViewWithTitle(const QString &title) const;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void categoryCellDidSelecteCategory(SPCategoryTableViewCell *cell,
                                        const std::shared_ptr<JurvanSPCategory> &category) override;

protected:
    void loadView() override;
    // Relies on loadView having run, since it uses the bar without a check.
    void viewDidLoad() override;

private:
    void categoriesAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // Both sources, server and cache, go through here, so list and table are renewed together.
    void showCategories(const CategoryList &categories);
    pf::TableViewCell *favouritesCell(pf::TableView *tableView);

    // Null when the directory was opened without a column.
    std::shared_ptr<JurvanClip> m_clip;
    // The view tree may destroy these views first; the guarded pointers then turn null instead of
    // dangling.
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    // Entry i belongs to table section i + 1.
    CategoryList m_categories;
};
