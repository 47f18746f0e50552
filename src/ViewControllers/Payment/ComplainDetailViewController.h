/*
 * Declares the table screen that files a complaint about one order, held through a shared pointer.
 * Its content goes through m_dataSource, a member by value: the private helpers that add the order
 * and reason sections take a source as their argument, and the screen implements the source's
 * delegate interface. Sending is split in two, submit() to start it and complainAnswered() to take
 * the verdict, with m_submission holding the stage. PaymentBaseTableViewController has to stay the
 * first base, since moc expects the QObject side of a multiple inheritance first.
 */
#pragma once

#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Payment/OrderCommonTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

// Both types appear here only inside a shared_ptr or as a reference, so declaring them is enough
// and includers don't pull in their headers.
class JurvanRow;
class ReplyVerdict;

// The buyer's complaint against a refused refund: the order's number, time, payment, products and
// total, a reason of 1 to 100 characters and "提交申诉", which sends the complaint once; its
// success is posted at once. Made plain, then given its "order".
class ComplainDetailViewController : public PaymentBaseTableViewController,
                                     public JurvanTableViewDataSourceDelegate,
                                     public OrderCommonTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)

public:
    static inline const QString ClassName = QStringLiteral("ComplainDetailViewController");
    static inline const QString DidComplainNotification = QStringLiteral("ComplainDetailViewControllerDidComplainNotification");
    static inline const QString TitleText = QStringLiteral("退款申诉");
    static inline const QString HeaderText = QStringLiteral("对该订单的申诉");
    static inline const QString SubmitText = QStringLiteral("提交申诉");
    static inline const QString NoRowText = QStringLiteral("数据异常");
    static inline const QString WrongReasonText = QStringLiteral("请正确填写申诉理由");
    static inline const QString SendingText = QStringLiteral("提交申诉中…");
    static inline const QString SentText = QStringLiteral("已提交申诉");
    static inline const QString SendFailedText = QStringLiteral("申诉失败");

    explicit ComplainDetailViewController(QObject *parent = nullptr);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    // Stores the pointer and nothing more: no reload is triggered, so the order should be in place
    // before the table is built. The object is shared, so a change another holder makes to it
    // shows here too.
    void setOrder(const std::shared_ptr<JurvanOrder> &order) { m_order = order; }
    JurvanTableViewDataSource &dataSource();
    // Null until the button exists and again once it is destroyed, because the QPointer behind it
    // clears itself; callers test it before use.
    pf::Button *submitButton() const { return m_submitButton; }

    // "提交申诉"
    void submit();

    // JurvanTableViewDataSourceDelegate
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    // OrderCommonTableViewCellDelegate: the order's rows have no buttons to follow here.
    void cellDidClickAccessoryButton(OrderCommonTableViewCell *cell) override { (void)cell; }

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    enum class Submission { Idle, Running, Done };

    void addOrderSection(JurvanTableViewDataSource *dataSource);
    void addReasonSection(JurvanTableViewDataSource *dataSource);
    // Empty when there is no index path to give, so callers check the result before they use it.
    std::optional<pf::IndexPath> reasonIndexPath() const;
    QString reasonText() const;
    void endEditing();
    void keyboardWillShow();
    void complainAnswered(const ReplyVerdict &verdict);
    void showToast(const QString &text);

    JurvanTableViewDataSource m_dataSource;
    bool m_dataSourceBuilt = false;
    std::shared_ptr<JurvanOrder> m_order;
    // Shared ownership keeps the row valid here even if the data source drops its sections.
    std::shared_ptr<JurvanRow> m_textViewRow;
    QPointer<pf::Button> m_submitButton;
    KeyboardFollower m_keyboard;
    Submission m_submission = Submission::Idle;
};
