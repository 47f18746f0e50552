#pragma once

#include "Core/API/Catalog/ProductPageReply.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/Timer.h"
#include "UICommon/RichText/ListTextLayouts.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CommercialColumnHeader;
class CommercialColumnLocator;
class JurvanClip;
class JurvanProduct;
class JurvanSegmentedView;

// A commerce column (sub-types 4 and 5): its products twenty a page in one of four sorts, the
// headline carousel and a prompt line in the table's header, and a tooltip shown once per
// installation. The location goes with every request once known; "位置最近" locates the phone
// first and asks without a location after 5 s, when locating fails or when location services are
// off. A newer first page cancels the one on its way, so a late reply never replaces a fresher
// list; a failed page keeps the rows. Registered WithClip (record: the column). GUI thread.
class CommercialColumnViewController : public RefreshMoreTableViewController,
                                       public JurvanSegmentedViewDelegate,
                                       public JurvanFocusImageViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool segmentedBarHidden READ segmentedBarHidden WRITE setSegmentedBarHidden)

public:
    static inline const QString ClassName = QStringLiteral("CommercialColumnViewController");
    static inline const QString DefaultTitle = QStringLiteral("商业街栏目");
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString TooltipKey = QStringLiteral("CommercialColumnTooltipUserDefaulsKey");
    static inline const QString TooltipText = QStringLiteral("为了给您更准确的排序，仅计算在线支付的订单");
    static constexpr std::chrono::seconds kLocatingWait{5};
    static constexpr qreal kSegmentedBarHeight = 40;

    explicit CommercialColumnViewController(const std::shared_ptr<JurvanClip> &clip = nullptr,
                                            pf::TableView::Style style = pf::TableView::Style::Plain,
                                            QObject *parent = nullptr);
    ~CommercialColumnViewController() override;

    QString clipId() const { return m_clipId; }
    bool segmentedBarHidden() const { return m_shouldSegmentedViewHidden; }
    void setSegmentedBarHidden(bool hidden);
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    CommercialColumnHeader *header() const { return m_header; }
    CommercialColumnLocator *locator() const { return m_locator; }
    const CommercialColumnRules &rules() const { return m_rules; }
    QString locationString() const { return m_locationString; }
    bool isLoadingLBSList() const { return m_isLoadingLBSList; }
    bool isWaitingForLocation() const { return m_locatingCountTimer.isActive(); }

    // The order of the selected segment; 0 without a bar.
    qint32 currentOrderType() const;
    // A refresh as a pull by hand, the prompt line hidden meanwhile.
    void refreshList();

    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId) override;
    void focusImageViewWillReloadData(JurvanFocusImageView *view) override;

protected:
    using Requests = TypedPagedListRequests<&ProductPageReply::carriedOf>;
    using Completion = Requests::Completion;

    // Shows its own empty text.
    QString emptyListText() const override { return {}; }
    void loadView() override;
    void loadTableView() override;
    void viewDidLoad() override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

    // The requests; the group-buy column asks for its own kind.
    virtual void fetchDataWithOrderType(qint32 orderType, const QString &locationString);
    virtual void fetchMoreDataWithOrderType(qint32 orderType, const QString &locationString);
    // Hears a page the list took.
    using PageTaken = std::function<void(const ProductPageReply &page)>;
    void startFirstPage(const Requests::Start &start, qint32 orderType, const QString &locationString,
                        PageTaken taken = {});
    void startNextPage(const Requests::Start &start, PageTaken taken = {});
    // Whether the page was taken (a cancelled one is neither taken nor shown).
    bool didFetchData(const std::optional<ProductPageReply> &page, qint32 orderType, const QString &locationString);
    bool didFetchMoreData(const std::optional<ProductPageReply> &page);

    virtual void reloadTableView();
    virtual void reloadTableViewWithLocatingFailed(bool locatingFailed);
    virtual QRectF properFrameForTableView();
    void adjustTableViewFrame();
    void configureCell(pf::TableViewCell *cell, const JurvanProduct &product) const;
    void openProduct(const std::shared_ptr<JurvanProduct> &product);
    QString clipIdForRequests() const { return m_clipId; }

private:
    void loadSegmentedView();
    void reloadTableHeaderView(bool locatingFailed);
    void maybeUpdateLocation();
    void showTooltipIfNeeded();
    void applyTooltipRule();
    void locatingTimedOut();
    void located(const QString &locationText);
    void locatingFailed();

    QString m_clipId;
    CommercialColumnRules m_rules;
    // A product row's title and price texts.
    ListTextLayouts m_textLayouts{2};
    Requests m_requests{this};
    CommercialColumnLocator *m_locator;
    pf::Timer m_locatingCountTimer;
    QString m_locationString;
    bool m_isLoadingLBSList = false;
    bool m_shouldDismissTooltip = false;
    bool m_shouldSegmentedViewHidden = false;
    bool m_reloadingHeader = false;
    JurvanSegmentedView *m_segmentedView = nullptr;
    CommercialColumnHeader *m_header = nullptr;
};
