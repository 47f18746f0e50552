#include "UICommon/Tables/JurvanTableViewDataSource.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

void JurvanTableViewDataSource::reloadDataSource()
{
    m_sections.clear();
    if (JurvanTableViewDataSourceDelegate *delegate = m_delegate.get())
        delegate->dataSourceDidBeginReload(this);
}

void JurvanTableViewDataSource::addSectionDataSource(const std::shared_ptr<JurvanSection> &section)
{
    m_sections.append(section);
}

std::shared_ptr<JurvanSection> JurvanTableViewDataSource::sectionDataSourceForSection(qint64 section) const
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section) : nullptr;
}

std::shared_ptr<JurvanRow> JurvanTableViewDataSource::rowDataSourceForIndexPath(const pf::IndexPath &indexPath) const
{
    const std::shared_ptr<JurvanSection> section = sectionDataSourceForSection(indexPath.section());
    if (!section || indexPath.row() < 0 || indexPath.row() >= section->rows.size())
        return nullptr;
    return section->rows.at(indexPath.row());
}

int JurvanTableViewDataSource::numberOfRowsInSection(qint64 section) const
{
    const std::shared_ptr<JurvanSection> found = sectionDataSourceForSection(section);
    return found ? int(found->rows.size()) : 0;
}

double JurvanTableViewDataSource::heightForRowAtIndexPath(const pf::IndexPath &indexPath) const
{
    const std::shared_ptr<JurvanRow> row = rowDataSourceForIndexPath(indexPath);
    return row ? row->height : 0;
}

double JurvanTableViewDataSource::heightForHeaderInSection(qint64 section) const
{
    const std::shared_ptr<JurvanSection> found = sectionDataSourceForSection(section);
    return found ? found->headerHeight : 0;
}

double JurvanTableViewDataSource::heightForFooterInSection(qint64 section) const
{
    const std::shared_ptr<JurvanSection> found = sectionDataSourceForSection(section);
    return found ? found->footerHeight : 0;
}

pf::View *JurvanTableViewDataSource::viewForHeaderInSection(qint64 section) const
{
    const std::shared_ptr<JurvanSection> found = sectionDataSourceForSection(section);
    return found ? found->headerView() : nullptr;
}

pf::View *JurvanTableViewDataSource::viewForFooterInSection(qint64 section) const
{
    const std::shared_ptr<JurvanSection> found = sectionDataSourceForSection(section);
    return found ? found->footerView() : nullptr;
}

int JurvanTableViewDataSource::numberOfSectionsInTableView(pf::TableView *)
{
    return numberOfSections();
}

int JurvanTableViewDataSource::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return numberOfRowsInSection(section);
}

pf::TableViewCell *JurvanTableViewDataSource::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                             const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanRow> row = rowDataSourceForIndexPath(indexPath);
    if (!row)
        return new pf::TableViewCell(JurvanRow::DefaultIdentifier);
    pf::TableViewCell *cell = tableView->dequeueReusableCell(row->identifier());
    if (!cell)
        cell = makeCell(*row);
    if (auto *rowCell = dynamic_cast<JurvanRowCell *>(cell))
        rowCell->setRow(row);
    return cell;
}

pf::TableViewCell *JurvanTableViewDataSource::makeCell(const JurvanRow &row) const
{
    pf::TableViewCell *cell = TableCellClassRegistry::make(row.cellClass(), row.style, row.identifier());
    if (auto *rowCell = dynamic_cast<JurvanRowCell *>(cell))
        rowCell->setDelegate(m_delegate.get());
    return cell;
}

qreal JurvanTableViewDataSource::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return heightForRowAtIndexPath(indexPath);
}

qreal JurvanTableViewDataSource::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return heightForHeaderInSection(section);
}

qreal JurvanTableViewDataSource::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return heightForFooterInSection(section);
}

pf::View *JurvanTableViewDataSource::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    return viewForHeaderInSection(section);
}

pf::View *JurvanTableViewDataSource::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return viewForFooterInSection(section);
}

void JurvanTableViewDataSource::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                 const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const std::shared_ptr<JurvanRow> row = rowDataSourceForIndexPath(indexPath);
    // A copy: the callback may reload the model and so drop the row.
    const JurvanRow::Callback callback = row ? row->callback : JurvanRow::Callback();
    if (callback)
        callback(indexPath);
}
