/*
 * Builds and drives the table that both column pickers show, without knowing what the rows stand
 * for. The owning picker supplies functions for the row count, names and current choice, and the
 * table asks them anew whenever it needs a cell. Taps and the cancel button go back through two
 * further functions, either of which may be empty. The root view must be made before a tap can be
 * handled, since marking a row goes through the table created there.
 */
#include "ViewControllers/Shared/Pickers/ColumnPickerList.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewCell.h"

ColumnPickerList::ColumnPickerList(Rows rows, std::function<void(int)> tapped, std::function<void()> cancelled,
                                   QObject *parent)
    : QObject(parent), m_rows(std::move(rows)), m_tapped(std::move(tapped)), m_cancelled(std::move(cancelled))
{
}

// Each call creates a new bar and table and points the members at them; the caller takes the
// returned root as its view.
pf::View *ColumnPickerList::makeRootView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    const QRectF area = root->bounds();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setTitle(Title);
    auto *cancelButton = new pf::Button;
    cancelButton->setFrame(QRectF(10, 6, 55, 32));
    cancelButton->setBackgroundColor(Qt::transparent);
    cancelButton->setTitle(QStringLiteral("取消"));
    cancelButton->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::i));
    cancelButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { cancel(); });
    m_navigationBar->setLeftButton(cancelButton);

    // The table takes exactly the height left below the bar: with a root 480 high and a bar 44
    // high it would start at 44 and be 436 high.
    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top));
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->addSubview(m_tableView);
    root->addSubview(m_navigationBar);
    return root;
}

void ColumnPickerList::cancel()
{
    if (m_cancelled)
        m_cancelled();
}

int ColumnPickerList::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // Without a count function the list is empty. The name and current-choice functions are called
    // unchecked, so a picker that gives a count must give them too.
    return m_rows.count ? m_rows.count() : 0;
}

// A shown row is marked by the current choice alone, so a reused cell never keeps the mark of
// the row it showed before.
pf::TableViewCell *ColumnPickerList::tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<ColumnPickerViewCell *>(tableView->dequeueReusableCell(ColumnPickerViewCell::Identifier));
    if (!cell)
        cell = new ColumnPickerViewCell;
    cell->textLabel()->setText(m_rows.name(indexPath.row()));
    cell->setHighlight(m_rows.isCurrent(indexPath.row()));
    return cell;
}

qreal ColumnPickerList::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

void ColumnPickerList::setMarked(const pf::IndexPath &indexPath, bool marked)
{
    // When the table has no cell of this type for the row, nothing is changed here; the row is
    // marked by the current choice when its cell is next requested.
    if (auto *cell = qobject_cast<ColumnPickerViewCell *>(m_tableView->cellForRowAtIndexPath(indexPath)))
        cell->setHighlight(marked);
}

void ColumnPickerList::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    // The earlier row is cleared before the new one is marked, so tapping the same row twice
    // leaves it marked. After taps on rows 2 and 5, row 2 is cleared, row 5 marked, and 5
    // reported.
    if (m_indexPath)
        setMarked(*m_indexPath, false);
    m_indexPath = indexPath;
    setMarked(indexPath, true);
    // Reported last, when the remembered row and the marks are already up to date for whatever the
    // picker does next.
    if (m_tapped)
        m_tapped(indexPath.row());
}
