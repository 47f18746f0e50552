#pragma once

#include "Core/Model/Money.h"
#include "Platform/Foundation/Coding.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/Shared/ProductParts/ProductDetailViewControllerDelegate.h"
#include "ViewControllers/Shop/JurvanProductTableViewCellDelegate.h"
#include "ViewControllers/Shop/ShopQuantityTable.h"
#include "Core/Model/JurvanShop.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"
#include "ViewControllers/Shop/ShopDetailTagsView.h"
#include "ViewControllers/Shop/ShopSharing.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanProduct;
class JurvanRow;
class JurvanSection;
class ReplyVerdict;
struct ProductPageReply;
class ShopCheckoutFlow;
class ShopDetailHeaderActions;
class WelmRequestOperation;

namespace pf {
class AlertView;
class Error;
class Label;
class Notification;
} // namespace pf

// A shop's page for buyers: the shop's header, the coupon and member rows, the hot-discussion
// row and the shop's products page by page, each with a quantity; the delivery chips and the
// bar with the count, the total and "确认下单" float at the bottom. Made with the shop's id
// (formId, fetched when the view loads) or with the shop itself (setForm). The quantity table
// outlives refreshes and paging; only a placed order empties it.
class ShopDetailViewController : public RefreshMoreTableViewController,
                                 public JurvanTableViewDataSourceDelegate,
                                 public ProductDetailViewControllerDelegate,
                                 public JurvanProductTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString formId READ shopId WRITE setShopId)
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)
    Q_PROPERTY(int memberStatus READ memberStatus WRITE setMemberStatus)

public:
    static constexpr qreal kTagsViewHeight = 34;

    explicit ShopDetailViewController(QObject *parent = nullptr);
    ~ShopDetailViewController() override;

    // The id is read when the view loads; it becomes null once the shop has come.
    QString shopId() const { return m_shopId; }
    void setShopId(const QString &shopId) { m_shopId = shopId; }
    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    // A shop given before the view loads is shown at once, the rest is loaded then.
    void setForm(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    pf::CodingPtr formRecord() const { return m_shop; }
    // A record that is no shop is taken as none.
    void setFormRecord(const pf::CodingPtr &record);

    int memberStatus() const { return m_memberStatus; }
    // What the opener knows (a member card opens the page as a member's); the page's own status
    // fetch replaces it when the shop's member function is open.
    void setMemberStatus(int status) { m_memberStatus = status; }
    // NO until a status reply or a confirmed follow says otherwise.
    bool isLiked() const { return m_liked.value_or(false); }
    const QList<std::shared_ptr<JurvanProduct>> &products() const { return m_products; }
    const JurvanTableViewDataSource &rows() const { return m_rows; }
    std::shared_ptr<JurvanRow> couponRow() const { return m_couponRow.lock(); }
    std::shared_ptr<JurvanRow> memberRow() const { return m_memberRow.lock(); }
    std::shared_ptr<JurvanRow> commentsRow() const { return m_commentsRow.lock(); }
    std::shared_ptr<JurvanSection> productsSection() const { return m_productsSection.lock(); }
    JurvanShopDetailView *shopDetailView() const { return m_shopDetailView; }
    ConfirmBottomBar *bottomBar() const { return m_bottomBar; }
    ShopDetailTagsView *tagsView() const { return m_tagsView; }
    ShopSharing *sharing() const { return m_sharing; }
    // Why no shop came, where it would be; null until a first fetch failed.
    pf::Label *loadFailureLabel() const { return m_loadFailureLabel; }
    // The shop's minimum delivery amount less the chosen total.
    Money toHomeRemainder() const { return m_toHomeRemainder; }

    // The quantity table.
    qint64 selectedCountOfProduct(const JurvanProduct &product) const;
    // A product without an id is not stored.
    void setSelectedCount(qint64 count, const JurvanProduct &product);
    std::shared_ptr<JurvanProduct> productOfId(const QString &productId) const;
    ShopQuantityTable::Totals selectedTotals() const;
    // {product id: quantity} of the listed products chosen at least once.
    QVariantMap countInfo() const;
    const ShopQuantityTable &quantities() const { return m_quantities; }
    // Empties the table and rebuilds the page on the next turn.
    void resetSelectedProductCounts();

    bool isFetchingMemberStatus() const { return !m_memberStatusOperation.expired(); }
    void cancelAllOperations();

    // Checks the chosen quantities and hands them to the order confirmation.
    void confirmButtonTapped();
    // The follow state the header shows, kept across rebuilds.
    void setLiked(bool liked);

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void controllerRequestPushShopViewController(pf::ViewController *controller) override;
    void productTableViewCellDidBeginEdit(JurvanProductTableViewCell *cell) override;

    void navigationLeftButtonTapped() override;
    void viewDidEndPopover() override;
    void navigationRightButtonTapped();

    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void loadTableView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;
    // A shop always has rows; the table is empty only when the shop never came, and the load
    // failure says why there.
    QString emptyListText() const override { return {}; }

private:
    void loadNavigationRightButton();
    void loadShopDetailView();
    void loadBottomBar();
    void loadTagsView();
    void observeNotifications();

    void fetchShopInfoIfPossible();
    void shopDidArrive(const std::shared_ptr<JurvanShop> &shop, const ReplyVerdict &verdict);
    void showLoadFailure(const QString &text);
    void shopInfoDidFetch();
    void fetchProducts(const QString &shopId, const QString &offset);
    void productsDidArrive(const std::optional<ProductPageReply> &page, bool firstPage);
    void fetchLikeStatus(const QString &shopId);
    void fetchMemberStatus(const QString &shopId);

    void reloadView();
    void showDeletedAlert();
    void reloadShopDetailView();
    void applyLikeToHeader();
    void reloadBottomBar();
    void reloadTagsView();
    void adjustTableViewFrame();
    void postReloadView();

    void openProduct(const std::shared_ptr<JurvanProduct> &product);
    void openCoupons();
    void openMembership();
    void openComments();

    void productCountDidChange(const pf::Notification &notification);
    void formPhoneDidCall(const pf::Notification &notification);
    void didChangeMemberStatus(const pf::Notification &notification);
    void didComment(const pf::Notification &notification);
    void keyboardWillShow();
    void keyboardWillHide();
    void popBackToThisPage();

    QString m_shopId;
    std::shared_ptr<JurvanShop> m_shop;
    QList<std::shared_ptr<JurvanProduct>> m_products;
    ShopQuantityTable m_quantities;
    int m_memberStatus = 0;
    // Unknown until the status reply.
    std::optional<bool> m_liked;
    bool m_isContentInsetedByTagsView = false;
    Money m_toHomeRemainder;
    JurvanTableViewDataSource m_rows;
    std::weak_ptr<JurvanRow> m_couponRow;
    std::weak_ptr<JurvanRow> m_memberRow;
    std::weak_ptr<JurvanRow> m_commentsRow;
    std::weak_ptr<JurvanSection> m_productsSection;
    std::weak_ptr<WelmRequestOperation> m_fetchProductsOperation;
    std::weak_ptr<WelmRequestOperation> m_fetchLikeStatusOperation;
    std::weak_ptr<WelmRequestOperation> m_memberStatusOperation;
    std::shared_ptr<JurvanProduct> m_editingProduct;
    QPointer<JurvanProductTableViewCell> m_editingProductCell;
    QPointer<JurvanShopDetailView> m_shopDetailView;
    QPointer<ConfirmBottomBar> m_bottomBar;
    QPointer<ShopDetailTagsView> m_tagsView;
    QPointer<pf::AlertView> m_deletedAlert;
    QPointer<pf::Label> m_loadFailureLabel;
    std::unique_ptr<ShopDetailHeaderActions> m_headerActions;
    std::unique_ptr<ShopCheckoutFlow> m_checkout;
    // A child of the page.
    QPointer<ShopSharing> m_sharing;
    // Replies to requests sent before the last cancel are dropped.
    int m_requestRound = 0;
    KeyboardFollower m_keyboard;
};
