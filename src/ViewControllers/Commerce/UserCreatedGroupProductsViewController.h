#pragma once

#include "Core/API/Catalog/ProductPageReply.h"
#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include <QString>

#include <optional>

class ReplyVerdict;

// The group buys one user created ("TA的拼团"), in the server's order, twenty a page, on a grouped
// table without top and bottom spacing. A row opens the group-buy page of its product. A failed
// first page says so and keeps the rows; an error envelope is a failure, never an empty list.
// Leaving cancels what is on its way, and the busy toast goes only while it is this list's.
// Registered plain; the user is set through "userId" before the view loads. GUI thread.
class UserCreatedGroupProductsViewController : public RefreshMoreTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId WRITE setUserId)

public:
    static inline const QString ClassName = QStringLiteral("UserCreatedGroupProductsViewController");
    static inline const QString Title = QStringLiteral("TA的拼团");
    static inline const QString BusyText = QStringLiteral("正在加载数据...");
    static inline const QString FailedText = QStringLiteral("加载数据失败,请重试");
    static constexpr qreal kHairlineSpacing = 0.1;

    explicit UserCreatedGroupProductsViewController(const QString &userId = {}, QObject *parent = nullptr);
    ~UserCreatedGroupProductsViewController() override;

    QString userId() const { return m_userId; }
    void setUserId(const QString &userId) { m_userId = userId; }
    const CommercialColumnRules::ProductList &products() const { return m_list.products(); }

    void refreshProductList();
    void fetchMoreProducts();
    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    using Requests = TypedPagedListRequests<&ProductPageReply::carriedOf>;
    Requests::Start page(const QString &offset) const;
    void firstPageAnswered(const std::optional<ProductPageReply> &products, const ReplyVerdict &verdict);
    void nextPageAnswered(const std::optional<ProductPageReply> &products);
    void followCursor();

    QString m_userId;
    // Shares the column's reply and paging rules: items, "next", error envelopes.
    CommercialColumnRules m_list;
    Requests m_requests{this};
};
