#pragma once

#include "ViewControllers/Seller/Withdraw/BankCardCodeCheckerTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QList>
#include <QString>

#include <memory>

class BankCardTableViewCellItem;
class JurvanBank;

// The one-column form of the bank-card screens: the rows a subclass lists in reloadItems, under
// the note "*该卡号用于提现" and above a hairline. Rows are read-only unless a subclass lets them
// edit. Selecting a row or dragging the table takes the keyboard away from every form row.
class BankCardBaseViewController : public PaymentBaseTableViewController,
                                   public BankCardCodeCheckerTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QString NoteText = QStringLiteral("*该卡号用于提现");
    static inline const QString CodeCheckerIdentifierPattern = QStringLiteral("CellIdentifierCodeChecker%1");

    explicit BankCardBaseViewController(QObject *parent = nullptr);

    // Built by reloadItems on first use.
    const QList<std::shared_ptr<BankCardTableViewCellItem>> &items();
    std::shared_ptr<JurvanBank> selectedBank() const { return m_selectedBank; }
    void setSelectedBank(const std::shared_ptr<JurvanBank> &bank) { m_selectedBank = bank; }

    // Rebuilds the rows, then reloads the table.
    void reloadTableView();
    // Posts the request that every bank-card field give up the keyboard.
    void postResignFirstResponder();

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
    // Subclasses call this first (it empties the rows), then append theirs.
    virtual void reloadItems();
    void appendItem(const std::shared_ptr<BankCardTableViewCellItem> &item) { m_items.append(item); }
    virtual pf::View *headerView() const;
    virtual pf::View *footerView();

private:
    QList<std::shared_ptr<BankCardTableViewCellItem>> m_items;
    bool m_itemsBuilt = false;
    std::shared_ptr<JurvanBank> m_selectedBank;
};
