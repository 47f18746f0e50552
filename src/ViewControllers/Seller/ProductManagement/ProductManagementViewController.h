/*
 * Declares the controller that joins a paged product table to a sort bar, a batch action bar and a
 * create pop-up by being the delegate of all three and of the row cells. List loading runs from
 * page(), which yields the start of a request for one offset, to firstPageAnswered or
 * nextPageAnswered. Batch work begins with row numbers, passes through a ProductBatchRules::Plan
 * and ends with product ids in batchAnswered. The handlers share m_list, m_requests, the sort
 * fields, the batch flag and the expanded id. The table controller base stays first in the
 * inheritance list, because moc needs the QObject base there.
 */
#pragma once

#include "Core/API/Catalog/ProductPageReply.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectView.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"
#include "ViewControllers/Seller/ProductManagement/ProductBatchRules.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBar.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementRules.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCellDelegate.h"

#include <QPointer>

#include <memory>
#include <optional>

// A forward declaration is enough while this header handles the shop through std::shared_ptr
// alone; code that reads the shop's fields must include its full header.
class JurvanShop;
class ReplyVerdict;

namespace pf {
class Button;
class ImageView;
class Label;
class Notification;
} // namespace pf

// The seller's products of one shop ("商品管理"), twenty a page, by creation time, sales or stock
// in either direction. A row expands to its five actions (one row at a time); "添加" opens the
// create pop-up; the bar's first segment switches batch mode, where rows are chosen and the bar
// at the bottom acts on all of them. Answers find their rows by product id when they land; a
// refresh or a new sort outdates a load-more on its way; a failed refresh keeps the rows.
// Registered plain; the shop is set through "shop" before the view loads. GUI thread.
class ProductManagementViewController : public RefreshMoreTableViewController,
                                        public CustomizedSegementViewDelegate,
                                        public ProductManagementTableViewCellDelegate,
                                        public ProductManagementBatchActionBarDelegate,
                                        public CreateProductTypeSelectViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)

public:
    // As inline statics these strings have one object across all files that include the header, so
    // they need no definition in a .cpp.
    static inline const QString ClassName = QStringLiteral("ProductManagementViewController");
    static inline const QString BusyText = QStringLiteral("正在加载数据...");
    static inline const QString FailedText = QStringLiteral("加载数据失败,请重试");
    static inline const QString EmptyText = QStringLiteral("还没有添加商品哦");
    static inline const QString AddTitle = QStringLiteral("添加");
    static inline const QString OnlinePaymentOnlyText =
        QStringLiteral("为了保护您和买家的利益，团购商品只能通过在线支付。");
    static constexpr qreal kSegmentBarHeight = 40;
    // One segment for each sort key: creation time, sales and stock.
    static constexpr int kSortSegmentCount = 3;

    explicit ProductManagementViewController(QObject *parent = nullptr);
    ~ProductManagementViewController() override;

    std::shared_ptr<JurvanShop> shop() const { return m_shop; }
    // Just stores the pointer. No reload follows from here, so a shop set on a loaded screen would
    // not change the rows by itself.
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    // The property carries the shop as the general pf::CodingPtr. This pair is not inline like
    // shop() and setShop(), since converting between the two pointer types needs the complete
    // JurvanShop.
    pf::CodingPtr shopRecord() const;
    void setShopRecord(const pf::CodingPtr &record);

    // A reference into the controller, valid for as long as the controller lives; copy what must
    // outlast it.
    const ProductManagementRules &list() const { return m_list; }
    bool isDescendSort() const { return m_isDescendSort; }
    int orderType() const { return m_orderType; }
    bool isBatchMode() const { return m_batchMode; }
    // Empty while no row is expanded.
    QString expandedProductId() const { return m_expandedProductId; }
    // The view getters hand out what the QPointer members hold, which is null before the view is
    // created and again once it is destroyed. Callers check the result and do not delete it.
    CustomizedSegementView *segmentedView() const { return m_segmentedView; }
    ProductManagementBatchActionBar *actionBar() const { return m_actionBar; }
    pf::View *noProductView() const { return m_noProductView; }
    pf::Button *addButton() const { return m_addButton; }
    CreateProductTypeSelectView *productTypeSelectView() const { return m_productTypeSelectView; }

    void navigationRightButtonTapped();
    void collapseCell();
    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void segementViewDidSelectItemAtIndex(CustomizedSegementView *view, unsigned index) override;
    void segementViewDidSelectAllItems(CustomizedSegementView *view, bool selectAll) override;

    // The five row actions receive the cell, not a product, so the product has to be looked up at
    // the tap. The answer handlers further down take a product id instead.
    void cellEditButtonTapped(ProductManagementTableViewCell *cell) override;
    void cellRecommendButtonTapped(ProductManagementTableViewCell *cell) override;
    void cellPinButtonTapped(ProductManagementTableViewCell *cell) override;
    void cellOnSaleButtonTapped(ProductManagementTableViewCell *cell) override;
    void cellClassifyButtonTapped(ProductManagementTableViewCell *cell) override;

    // The index is unsigned, while table rows and the pop-up's index are int. Mixing them in a
    // comparison converts the int: -1 becomes 4294967295.
    void actionBarDidSelectActionAtIndex(ProductManagementBatchActionBar *bar, unsigned index) override;

    void createProductTypeSelectView(CreateProductTypeSelectView *view, int index) override;
    void createProductTypeSelectViewWillHide(CreateProductTypeSelectView *view) override;

protected:
    // Shows its own empty text.
    QString emptyListText() const override { return {}; }
    void loadView() override;
    void viewDidLoad() override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    void loadNavigationRightButton();
    void loadNoProductView();
    void loadSegmentedView();
    void reloadSegmentedView();
    void loadActionBar();
    void adjustTableViewFrame();
    void reloadData();

    using Requests = TypedPagedListRequests<&ProductPageReply::acceptedOf>;
    // Being const, it cannot touch the list or the paging state directly; changes to those belong
    // to the two answer handlers.
    Requests::Start page(const QString &offset) const;
    // The page is optional, so both page handlers must cope with an answer that brings no products
    // and has just the verdict.
    void firstPageAnswered(const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict);
    void nextPageAnswered(const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict);
    void followCursor();

    void toggleExpandedRow(const pf::IndexPath &indexPath);
    void reloadRowOfProduct(const QString &productId);
    void didPinProduct(const QString &productId, bool pinned);
    void saleAnswered(const QString &productId, bool online, const ReplyVerdict &verdict);

    void setBatchMode(bool on);
    // Row numbers hold for the list as it stands at the call. They go stale as soon as rows are
    // added, removed or reordered, so use them before that happens.
    QList<int> selectedRows() const;
    void performBatchAction(ProductBatchRules::Action action, const QList<int> &rows);
    void sendBatch(ProductBatchRules::Action action, const ProductBatchRules::Plan &plan);
    // Takes ids where performBatchAction took rows, because the list may have changed between
    // sending and the answer.
    void batchAnswered(ProductBatchRules::Action action, const QStringList &takenIds, const ReplyVerdict &verdict);

    void removeProductTypeSelectView();
    bool checkOnlinePayEnabled();
    void createProduct();
    void createGroupProduct();
    // The handler is a member pointer, so one registration routine can serve both didAddProduct
    // and didModifyProduct, whose signatures match it.
    void observeEditor(void (ProductManagementViewController::*handler)(const pf::Notification &));
    void didAddProduct(const pf::Notification &notification);
    void didModifyProduct(const pf::Notification &notification);
    // Ownership moves in with the argument. The caller passes std::move(screen) and its own
    // pointer is null afterwards, so anything still needed from the screen has to be read first.
    void push(std::unique_ptr<pf::ViewController> screen);
    void popBackHere(bool animated);
    void showToast(const QString &text);

    std::shared_ptr<JurvanShop> m_shop;
    bool m_isDescendSort = false;
    int m_orderType = 1;
    bool m_batchMode = false;
    // An id rather than a row number: inserting a product above the expanded one shifts its row
    // from 3 to 4, but the id still names it.
    QString m_expandedProductId;
    ProductManagementRules m_list;
    // Declared after m_list and the state above it, so it is destroyed before them.
    Requests m_requests{this};
    // These pointers do not own their views. Each turns null by itself when its view is deleted,
    // which makes a null test meaningful even after the view has gone.
    QPointer<pf::Button> m_addButton;
    QPointer<pf::View> m_noProductView;
    QPointer<pf::ImageView> m_noProductImage;
    QPointer<pf::Label> m_noProductLabel;
    QPointer<CustomizedSegementView> m_segmentedView;
    QPointer<ProductManagementBatchActionBar> m_actionBar;
    QPointer<CreateProductTypeSelectView> m_productTypeSelectView;
};
