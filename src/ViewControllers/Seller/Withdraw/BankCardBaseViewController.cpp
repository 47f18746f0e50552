/*
 * Supplies the table behaviour shared by the bank-card forms, driven by one list of row items. The
 * list is built on first use through the virtual reloadItems, and the table methods read it
 * through items(), so the row count and the cells come from the same data. A change in the
 * underlying values shows only after reloadTableView, which rebuilds the list before it reloads
 * the table. Header and footer are made anew on each request, for display as well as for
 * measuring.
 */
#include "ViewControllers/Seller/Withdraw/BankCardBaseViewController.h"

#include "Core/Model/JurvanBank.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Seller/Withdraw/BankCardCodeCheckerTableViewCell.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellItem.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

namespace {

// QMarginsF takes left, top, right, bottom: 15 at the left, 10 above and below the note, nothing
// at the right.
const QMarginsF bankCardNoteInsets(15, 10, 0, 10);

} // namespace

BankCardBaseViewController::BankCardBaseViewController(QObject *parent) : PaymentBaseTableViewController(parent)
{
}

const QList<std::shared_ptr<BankCardTableViewCellItem>> &BankCardBaseViewController::items()
{
    // Building waits for the first use because reloadItems is virtual, and a call from the
    // constructor would not reach a subclass. The flag is set beforehand, so an override that
    // calls items() gets the list as it stands instead of recursing.
    if (!m_itemsBuilt) {
        m_itemsBuilt = true;
        reloadItems();
    }
    return m_items;
}

void BankCardBaseViewController::reloadItems()
{
    // Set here too, because reloadTableView comes straight to this method. Otherwise the next
    // items() call would build the rows a second time.
    m_itemsBuilt = true;
    m_items.clear();
}

void BankCardBaseViewController::reloadTableView()
{
    // The rows are rebuilt even when there is no table yet, so a table created later starts with
    // current ones.
    reloadItems();
    if (tableView())
        tableView()->reloadData();
}

void BankCardBaseViewController::postResignFirstResponder()
{
    pf::NotificationCenter::defaultCenter().post(BankCardTableViewCell::RequestResignFirstResponderNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

int BankCardBaseViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(items().size());
}

pf::TableViewCell *BankCardBaseViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                              const pf::IndexPath &indexPath)
{
    const auto &rows = items();
    if (indexPath.row() < 0 || indexPath.row() >= rows.size())
        return new pf::TableViewCell(DefaultCellIdentifier);
    const std::shared_ptr<BankCardTableViewCellItem> &item = rows.at(indexPath.row());
    // In a form whose code row is third, the identifier becomes CellIdentifierCodeChecker2.
    const bool codeRow = item->accessoryType == BankCardTableViewCellItem::AccessoryCodeChecker;
    // Each code row keeps a cell of its own, so that its countdown never moves to another row.
    const QString identifier = codeRow ? CodeCheckerIdentifierPattern.arg(indexPath.row()) : DefaultCellIdentifier;
    auto *cell = static_cast<BankCardTableViewCell *>(tableView->dequeueReusableCell(identifier));
    if (!cell) {
        cell = codeRow ? new BankCardCodeCheckerTableViewCell(0, identifier) : new BankCardTableViewCell(0, identifier);
        cell->setDelegate(this);
    }
    // A reused cell still carries the item of its former row, so the item is set on every pass,
    // while the delegate is set once at creation.
    cell->setItem(item);
    return cell;
}

qreal BankCardBaseViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return BankCardTableViewCell::height();
}

pf::View *BankCardBaseViewController::headerView() const
{
    auto *header = new SeparatorHeaderFooterView;
    header->setBackgroundColor(Qt::transparent);
    header->textLabel()->setText(NoteText);
    header->textLabel()->setTextColor(skinColor(SkinPalette::e));
    header->textLabel()->setFont(pf::Font::system(12));
    header->setTextInset(bankCardNoteInsets);
    return header;
}

pf::View *BankCardBaseViewController::footerView()
{
    auto *footer = new SeparatorHeaderFooterView;
    footer->setBackgroundColor(Qt::transparent);
    footer->textLabel()->setText(QStringLiteral(""));
    // With an empty text and the bottom separator hidden, the top separator is the single line
    // left under the rows.
    footer->topSeparator()->setHidden(false);
    footer->bottomSeparator()->setHidden(true);
    return footer;
}

qreal BankCardBaseViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    // Builds a header just to measure it and frees it on return. An override of headerView must
    // therefore return a new view each time; a cached one would be deleted here while still in
    // use. The same holds for footerView.
    std::unique_ptr<pf::View> header(headerView());
    return header->sizeThatFits(QSizeF()).height();
}

qreal BankCardBaseViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    std::unique_ptr<pf::View> footer(footerView());
    return footer->sizeThatFits(QSizeF()).height();
}

pf::View *BankCardBaseViewController::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    return headerView();
}

pf::View *BankCardBaseViewController::tableViewViewForFooterInSection(pf::TableView *, int)
{
    return footerView();
}

void BankCardBaseViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                  const pf::IndexPath &indexPath)
{
    postResignFirstResponder();
    // Rows act as form fields, so the highlight is removed at once.
    tableView->deselectRowAtIndexPath(indexPath, true);
}

void BankCardBaseViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    postResignFirstResponder();
}
