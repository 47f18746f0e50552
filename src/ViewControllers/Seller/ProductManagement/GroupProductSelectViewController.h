#pragma once

#include "Core/API/Catalog/ProductPageReply.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Seller/ProductManagement/GroupProductSelectRules.h"
#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include <QPointer>

#include <memory>
#include <optional>

class JurvanProduct;
class JurvanShop;
class ReplyVerdict;

// The first step of a new group buy: the shop's group buys the server offers for re-use, twenty a
// page, each opening the group product editor filled with it, and the orange "创建新团购" bar over
// the bottom of the list for an empty editor. A shop without any gives way to an empty editor as
// soon as the screen has been shown, so going back from it lands on the screen before. An error
// envelope is a failure (the toast, the list kept), never an empty list. The shop is set through
// "shop" before the view loads. GUI thread.
class GroupProductSelectViewController : public RefreshMoreTableViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)

public:
    static inline const QString EditorClassName = QStringLiteral("GroupProductEditViewController");
    static inline const QString EditorTitle = QStringLiteral("创建团购");
    static inline const QString BottomBarText = QStringLiteral("创建新团购");
    static inline const QString FailedText = FetchTexts::Failed;
    static constexpr qreal kRowHeight = 80;
    static constexpr qreal kBottomBarHeight = 45;

    explicit GroupProductSelectViewController(QObject *parent = nullptr);
    ~GroupProductSelectViewController() override;

    std::shared_ptr<JurvanShop> shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    pf::CodingPtr shopRecord() const;
    void setShopRecord(const pf::CodingPtr &record);

    const CommercialColumnRules::ProductList &products() const { return m_list.products(); }
    const GroupProductSelectRules &rules() const { return m_rules; }
    pf::View *bottomBar() const { return m_bottomBar; }

    void fetchData();
    void fetchMoreData();
    // An empty editor: replacing this screen on the stack, or pushed on top of it.
    void createGroupProduct(bool replacing);
    void bottomBarTapped();
    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void loadRefreshSubview() override {}
    void footerViewDidTriggerMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    void loadBottomBar();

    using Requests = TypedPagedListRequests<&ProductPageReply::carriedOf>;
    Requests::Start page(const QString &offset) const;
    void firstPageAnswered(const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict);
    void nextPageAnswered(const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict);
    void failed(const ReplyVerdict &verdict);
    void followCursor();
    void moveOnToEmptyEditor();
    std::unique_ptr<pf::ViewController> editor(const std::shared_ptr<JurvanProduct> &product) const;

    std::shared_ptr<JurvanShop> m_shop;
    // Items, "next" and error envelopes as the commerce lists read them.
    CommercialColumnRules m_list;
    GroupProductSelectRules m_rules;
    Requests m_requests{this};
    QPointer<pf::View> m_bottomBar;
};
