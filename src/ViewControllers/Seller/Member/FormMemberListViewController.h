/*
 * Serves one shop's member list from a single controller that is its own data source, table
 * delegate, footer delegate and cell delegate, so table, scroll, footer and icon events all come
 * back to the same object. The shop goes in as a typed pointer or as a generic record. Replies
 * come back as optional pages through separate handlers for the first page and for later ones, and
 * the listing they belong to is kept in m_page beside the footer helper m_paged. Views are watched
 * through QPointers, so every use has to allow for null.
 */
#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Seller/Member/ShopMemberListPage.h"
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserTableViewCellDelegate.h"

#include <QPointer>

#include <memory>
#include <optional>

class JVDragFooterView;
class JurvanShop;

namespace pf {
class Button;
class Label;
class TableView;
} // namespace pf

// The owner's list of a shop's members, paged by the server's cursor as the owner drags past the
// end. A row opens the member's home, its message icon a conversation, "群发" the message to all
// members (only while members are listed). A failed or refused page keeps what is listed.
class FormMemberListViewController : public JurvanNavigationBarBaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public JVDragFooterViewDelegate,
                                     public JurvanCouponUserTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    // Inline variables, so the header can define the texts itself and all sources that include it
    // share one object for each.
    static inline const QString Title = QStringLiteral("会员功能");
    static inline const QString FetchingText = QStringLiteral("正在获取数据...");
    static inline const QString FailedText = QStringLiteral("数据获取失败，请稍后再试");
    static inline const QString NoMemberText = QStringLiteral("你当前暂无会员");
    // Screens are named as text, so this header depends on neither of them; the compiler will not
    // notice here if one of those classes is renamed.
    static inline const QString UserHomeClassName = QStringLiteral("OtherUserHomeViewController");
    static inline const QString ConversationClassName = QStringLiteral("PublicViewController");
    // Taken from PagedTableList so that the two heights cannot drift apart.
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    static constexpr qreal kHeaderHeight = 40;

    explicit FormMemberListViewController(QObject *parent = nullptr);
    ~FormMemberListViewController() override;

    // A reference to the member itself: copy the pointer if it has to outlast the next setForm or
    // the controller.
    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    // Only stores the shop; no request is started and nothing is redrawn from here.
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    // Back the "form" property, which is typed by the general record pointer so that it can be set
    // by name without knowing JurvanShop.
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    const ShopMemberListPage &page() const { return m_page; }
    pf::TableView *tableView() const { return m_tableView; }
    // Asked of m_paged each time, so no second footer pointer has to be kept in step.
    JVDragFooterView *footerView() const { return m_paged.footer(); }
    pf::Button *rightButton() const { return m_rightButton; }
    pf::Label *noMemberLabel() const { return m_noMemberLabel; }

    void getMembers();
    void getMoreMembers();
    void navigationRightButtonTapped();
    void prepareForPopover() override;

    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;
    void couponUserTableViewCellDidClickMessageIcon(JurvanCouponUserBaseTableViewCell *cell) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // An empty optional carries no page, and reading through it is undefined, so both handlers
    // have to test it before use.
    void firstPageArrived(const std::optional<MembershipReplies::MemberPage> &page);
    void furtherPageArrived(const std::optional<MembershipReplies::MemberPage> &page);
    void showMembers();

    // Shared with whoever set it, so a change made to the shop object elsewhere is seen here too.
    std::shared_ptr<JurvanShop> m_form;
    // Declared before m_paged, so it is constructed first and destroyed last; keep that order, as
    // the footer works on this paging.
    ShopMemberListPage m_page;
    // The footer, on the page's paging.
    PagedTableList m_paged;
    // These pointers do not own the widgets: each turns null by itself when its widget is deleted.
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::Button> m_rightButton;
    QPointer<pf::Label> m_noMemberLabel;
    // Only the latest request's reply is taken.
    int m_ticket = 0;
};
