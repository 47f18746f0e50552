/*
 * Declares a list screen that keeps its paging state in one PagedTableList member and takes the
 * map, table and selection callbacks itself. The paging queries and the header and footer getters
 * all read that member, so the screen holds no second copy to keep in step. Replies arrive in two
 * private handlers, one for the first page and one for the next, each given a JSON value and an
 * optional error.
 */
#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/ServiceProvider/JVMapServiceProviderViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderRowsTable.h"

#include <QJsonValue>
#include <QPointer>

#include <memory>
#include <optional>

// Pointers, references and shared_ptr to these types are all this header needs, so declarations
// are enough; a source that uses their members must include the full headers.
class ColumnBoardBar;
class JVNavigationBar;
class JurvanSPCategory;

namespace pf {
// std::optional<pf::Error> appears below only by reference, which an incomplete type allows; code
// that creates or reads such an optional needs the full definition.
class Error;
class Notification;
} // namespace pf

// The providers of one category: a list of provider cards with their phones and call counts, the
// whole list at first and twenty more a page, and for a category with positions ("lbs") a map
// above the list marking them. A row or a mark opens the provider's page or, with a position,
// the detail map. The list is archived per category and shown when the server gives nothing.
class JurvanServiceProviderListViewController : public JVMapServiceProviderViewController,
                                                public ServiceProviderRowsTable,
                                                public PagedTableListDelegates,
                                                public JVMapBaseViewControllerDelegate
{
    Q_OBJECT

public:
    // These strings are objects built at program start, so another static initialiser must not
    // rely on them being ready.
    static inline const QString DefaultTitle = QStringLiteral("服务列表");
    static inline const QString FailedText = QStringLiteral("获取失败");
    static inline const QString MapTitle = QStringLiteral("地图详情");
    static inline const QString DetailMapClassName = QStringLiteral("JurvanSPDetailMapViewController");
    // Held as text, so the compiler will not notice if the class is renamed and this is left
    // behind.
    static constexpr int RefreshButtonTag = 140701160;
    // Taken from PagedTableList so that the two heights cannot drift apart.
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    static constexpr qreal kMapHeight = 180;
    static constexpr qint32 kPageSize = 20;

    explicit JurvanServiceProviderListViewController(QObject *parent = nullptr);
    explicit JurvanServiceProviderListViewController(std::shared_ptr<JurvanSPCategory> category,
                                                     QObject *parent = nullptr);
    ~JurvanServiceProviderListViewController() override;

    // Returns a reference to the member; copy the shared_ptr to keep the category beyond this
    // controller's life.
    const std::shared_ptr<JurvanSPCategory> &category() const { return m_category; }
    bool isRefreshing() const { return m_paged.isRefreshing(); }
    bool isFetchingMore() const { return m_paged.isFetchingMore(); }
    JVNavigationBar *navigationBar() const;
    ColumnBoardBar *bar() const { return m_bar; }
    // Gives out a raw pointer from a guarded member: test it for null at each use rather than
    // storing it, as the guard does not travel with it.
    pf::TableView *tableView() const { return m_tableView; }
    // Says the answered list is empty.
    EmptyListLabel *emptyListLabel() const { return m_emptyListLabel; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_paged.header(); }
    pf::Label *promptLabel() const { return m_promptLabel; }

    void fetchServiceProviders();
    void fetchMoreServiceProviders();
    void reloadData();
    void pullTableViewToRefresh();
    void navigationLeftButtonTapped();
    void showSPdetailViewWithServiceProvider(const ServiceProviderListRules::Provider &provider);
    void showMapDetailViewWithServiceProvider(const ServiceProviderListRules::Provider &provider);

    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;


    // The data comes as a general CodingPtr, not as the Provider that the two show methods above
    // take.
    void mapViewControllerDidSelectData(JVMapBaseViewController *controller, const pf::CodingPtr &data) override;

protected:
    // Hands out the member itself, so whatever base code changes through it is what isRefreshing()
    // and isFetchingMore() report.
    PagedTableList &pagedTableList() override { return m_paged; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    // A QJsonValue can be null or of another type, so a missing error does not by itself promise a
    // list in the reply.
    void firstPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void nextPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void resetTableRefreshSubview();
    void serviceProviderPhoneDidCall(const pf::Notification &notification);
    void queueDisplay(bool withMap);
    void setUpMap();
    void markProviders(const ServiceProviderListRules::Providers &providers, bool replacing);
    void showPrompt();
    void showFailure();

    std::shared_ptr<JurvanSPCategory> m_category;
    bool m_mapViewDidSetup = false;
    ColumnBoardBar *m_bar = nullptr;
    // QPointers do not own these views; they turn null when a view is destroyed elsewhere, for
    // instance by its parent.
    QPointer<pf::TableView> m_tableView;
    QPointer<EmptyListLabel> m_emptyListLabel;
    // Its header comes with the first rows shown.
    PagedTableList m_paged;
    QPointer<pf::Label> m_promptLabel;
};
