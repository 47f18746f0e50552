#pragma once

#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "UICommon/RichText/ListTextLayouts.h"
#include "UICommon/Segmented/JurvanSegmentedGeometry.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Payment/OrderManagementIndicatorView.h"
#include "ViewControllers/Payment/OrderManagementRules.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

class JurvanOrder;
class OrderManagementSegmentedItem;

namespace pf {
class Error;
class Notification;
class ViewController;
} // namespace pf

// The frame of the buyer's and the seller's order lists: status tabs with count badges over a
// grouped table with one section per order, pages of 20 by the server's cursor, the empty
// notice, and the order actions' common road (busy toast, one request per order at a time, the
// first page reloaded at once after a success). A list supplies its tabs, its request and the
// rows of an order.
class OrderManagementBaseViewController : public RefreshMoreTableViewController, public JurvanSegmentedViewDelegate
{
    Q_OBJECT

public:
    using Requests = TypedPagedListRequests<&OrderPageReply::fromReply>;
    using Operation = Requests::Operation;
    using Completion = Requests::Completion;
    // An action's request on the order, handing its block the reply's verdict.
    using Action = std::function<Operation(ReplyVerdict::Block block)>;
    using Items = QList<std::shared_ptr<OrderManagementSegmentedItem>>;

    static inline const QString EmptyText = QStringLiteral("暂时还没有订单哦");
    static inline const QString EmptyImageName = QStringLiteral("image_no_order");
    static inline const QString ProcessingText = QStringLiteral("处理订单中…");
    static inline const QString ProcessFailedText = QStringLiteral("订单处理失败");
    static constexpr qreal kSegmentsHeight = 40;
    // Room after every title, the last one's too, for its badge.
    static constexpr qreal kTabGap = JurvanSegmentedGeometry::BadgeSide - JurvanSegmentedGeometry::BadgeOverlap;
    // A tab: its title and the status it asks the server for.
    struct Tab
    {
        const char *title;
        const char *status;
    };
    static constexpr qint32 kPageSize = 20;

    explicit OrderManagementBaseViewController(QObject *parent = nullptr);
    ~OrderManagementBaseViewController() override;

    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    OrderManagementIndicatorView *indicatorView() const { return m_indicatorView; }
    const OrderManagementRules &rules() const { return m_rules; }
    const QList<std::shared_ptr<JurvanSection>> &sections() const { return m_sections; }
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath) const;
    std::shared_ptr<JurvanOrder> dataForIndexPath(const pf::IndexPath &indexPath) const;
    const Items &segmentedItems();
    // The selected tab's status code.
    QString status() const;
    QString selectedTitle() const;

    // The selected tab's first page, as a refresh asks for it but without pulling the table down;
    // a next page on its way is outdated.
    void reloadFirstPage();

    // The request of an action on the order, sent once: while it runs and after it succeeded the
    // order's buttons are off. Success shows its text (when given) and reloads the first page at
    // once; a failure shows the reply's message, else ProcessFailedText.
    void processOrder(const std::shared_ptr<JurvanOrder> &order, const Action &request, const QString &succeedToastText);
    // Asks "确认"/"取消" first, then processOrder.
    void confirmThenProcessOrder(const QString &question, const std::shared_ptr<JurvanOrder> &order,
                                 const Action &request, const QString &succeedToastText);
    void showToast(const QString &text);
    // Listens for the first post of the name only (a listener of the same name before goes).
    void observeOnce(const QString &name, std::function<void(const pf::Notification &)> handler);
    // Back to this list, when it is still on its stack.
    void popBackToSelf();
    // Pushes a screen made by name; nothing for one nobody registered.
    bool pushScreen(std::unique_ptr<pf::ViewController> screen);

    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    // Shows its own empty text.
    QString emptyListText() const override { return {}; }
    void loadView() override;
    void loadTableView() override;
    void viewDidLoad() override;
    void prepareForPopover() override;

    // The tabs, in order.
    virtual Items makeSegmentedItems() = 0;
    static Items itemsOfTabs(std::span<const Tab> tabs);
    // The list's request of a page ("offset" null for the first).
    virtual Operation getOrdersWithStatus(const QString &status, const QString &offset, Completion completion) = 0;
    virtual std::shared_ptr<JurvanSection> sectionForOrder(const std::shared_ptr<JurvanOrder> &order) = 0;
    // A cell just made: a list becomes the delegate of its own cells.
    virtual void didMakeCell(pf::TableViewCell *cell) { (void)cell; }
    virtual bool isSelectableIndexPath(const pf::IndexPath &indexPath) const;
    // Opens what the row shows; nothing by default.
    virtual void didSelectOrderRow(const pf::IndexPath &indexPath) { (void)indexPath; }
    // A first page that came and is shown; nothing by default.
    virtual void didShowFirstPage(const OrderPageReply &page) { (void)page; }

    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

    void didFetchData(const OrderPageReply &page, const ReplyVerdict &verdict);
    void didFetchMoreData(const OrderPageReply &page, const ReplyVerdict &verdict);
    void reloadTableView();
    void reloadIndicatorView();
    void reloadSegmentedView();
    // The buttons of the orders shown follow which orders have an action running or done.
    void reloadActionStates();

private:
    void loadSegmentedView();
    void loadIndicatorView();
    void didProcessOrder(const QString &orderId, const ReplyVerdict &verdict, const QString &succeedToastText);
    void fillCell(pf::TableViewCell *cell, const std::shared_ptr<JurvanRow> &row);
    void setActionsEnabledOfCell(pf::TableViewCell *cell, bool enabled);

    OrderManagementRules m_rules;
    Requests m_requests{this};
    QList<std::shared_ptr<JurvanSection>> m_sections;
    // A product row shows three texts, the others fewer.
    ListTextLayouts m_textLayouts{3};
    Items m_items;
    QPointer<JurvanSegmentedView> m_segmentedView;
    QPointer<OrderManagementIndicatorView> m_indicatorView;
};
