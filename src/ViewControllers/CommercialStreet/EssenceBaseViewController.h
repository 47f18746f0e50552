#pragma once

#include "Core/API/Catalog/StreetPageReply.h"
#include "Platform/Foundation/Error.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/CommercialStreet/EssenceBaseViewTableViewCellDelegate.h"
#include "ViewControllers/CommercialStreet/EssenceFeedList.h"
#include "ViewControllers/CommercialStreet/EssenceTypesView.h"
#include "ViewControllers/CommercialStreet/EssenceTypesViewDelegate.h"
#include "ViewControllers/CommercialStreet/StreetColumnsViewControllerDelegate.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ReplyVerdict;

// A page of the commercial-street tab: a pulled, paged list of products under a header of
// headlines, the strip of street columns with their new-content dots, and a line for an empty or
// offline feed. A failed page keeps what is shown and says "获取数据失败". Taps open the product,
// its shop owner's home, its reviews, its shop on the map, a headline's article or a column.
// Subclasses send the street request of their kind and may show products and open columns their
// own way.
class EssenceBaseViewController : public RefreshMoreTableViewController,
                                  public JurvanFocusImageViewDelegate,
                                  public EssenceBaseViewTableViewCellDelegate,
                                  public EssenceTypesViewDelegate,
                                  public StreetColumnsViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString EmptyText = QStringLiteral("暂无内容");
    static inline const QString OfflineText = QStringLiteral("您的网络不畅，");
    static inline const QString ReloadText = QStringLiteral("重新加载");
    static inline const QString BadShopText = QStringLiteral("数据异常");
    static constexpr qreal kFocusAspect = 3.2;
    static constexpr qreal kPromptHeight = 40;
    static constexpr qreal kPromptGap = 16;

    explicit EssenceBaseViewController(QObject *parent = nullptr);
    ~EssenceBaseViewController() override;

    const EssenceFeedList &list() const { return m_list; }
    JurvanFocusImageView *focusImageView() const { return m_focusImageView; }
    JurvanActionLabel *promptLabel() const { return m_promptLabel; }
    EssenceTypesView *typesView() const { return m_typesView; }

    void fetchData();
    void fetchMoreData();
    void didFetchData(const std::optional<StreetPageReply> &page, const ReplyVerdict &verdict);
    void didFetchMoreData(const std::optional<StreetPageReply> &page, const ReplyVerdict &verdict);
    Q_INVOKABLE void pullTableViewToRefresh();
    void reloadTableView();
    void reloadTableHeaderView();
    // Marks the column's new content seen (the user's own notices column keeps its dot).
    void reloadBadgeOfColumn(const SteetColumn &column);
    void clipCountsDidChange();

    // The counter's key for a column; its id by default.
    virtual QString clipIdForNotificationCenterWithColumn(const SteetColumn &column) const;
    // The screen that opens a column: the commerce column by default.
    virtual std::unique_ptr<pf::ViewController> commercialColumnViewControllerWithColumn(
        const std::shared_ptr<SteetColumn> &column);

    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void cellDidClickAvatar(EssenceBaseViewTableViewCell *cell) override;
    void cellDidClickCommentButton(EssenceBaseViewTableViewCell *cell) override;
    void cellDidClickExpandButton(EssenceBaseViewTableViewCell *cell) override;
    void cellDidClickRegionArea(EssenceBaseViewTableViewCell *cell) override;
    void typesViewDidSelectColumn(EssenceTypesView *view, const std::shared_ptr<SteetColumn> &column,
                                  int index) override;
    void controllerDidSelectColumn(StreetColumnsViewController *controller, const std::shared_ptr<SteetColumn> &column,
                                   quint64 index) override;
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId) override;
    void focusImageViewWillReloadData(JurvanFocusImageView *view) override;

protected:
    // Shows its own empty text.
    QString emptyListText() const override { return {}; }
    using Requests = TypedPagedListRequests<&StreetPageReply::ofReply>;
    // The street request of the page's kind from the cursor given ("" for the first page).
    virtual std::shared_ptr<WelmRequestOperation> requestStreetPage(const QString &offset,
                                                                    Requests::Completion completion) = 0;
    const std::shared_ptr<JurvanProduct> &productAt(int row) const;

    void loadTableView() override;
    void viewDidLoad() override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    Requests::Start streetPage(const QString &offset);
    void showFailure(const ReplyVerdict &verdict);
    void applyPaging();
    void showPrompt(bool offline);
    std::shared_ptr<JurvanProduct> productOfCell(EssenceBaseViewTableViewCell *cell) const;

    EssenceFeedList m_list;
    Requests m_requests{this};
    // The header's parts stay in the header; a part left out is hidden with no height.
    QPointer<pf::View> m_headerView;
    QPointer<JurvanFocusImageView> m_focusImageView;
    QPointer<JurvanActionLabel> m_promptLabel;
    QPointer<EssenceTypesView> m_typesView;
};
