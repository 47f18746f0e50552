#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"

#include <QList>

#include <memory>

// A grouped, settings-style table described as data: sections of rows, rebuilt by the screen on
// every reload. It answers the table view as its data source and delegate: counts, heights,
// section views and cells from the model, cells made by the row's class name, and a tap runs
// the row's callback. Indexes outside the model answer nothing (no row, no view, height 0).
// GUI thread.
class JurvanTableViewDataSource : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    using Sections = QList<std::shared_ptr<JurvanSection>>;

    JurvanTableViewDataSourceDelegate *delegate() const { return m_delegate.get(); }
    // Held without ownership.
    void setDelegate(JurvanTableViewDataSourceDelegate *delegate) { m_delegate = delegate; }
    const Sections &dataSource() const { return m_sections; }
    void setDataSource(const Sections &sections) { m_sections = sections; }

    // Empties the sections, then lets the delegate build new ones.
    void reloadDataSource();

    void addSectionDataSource(const std::shared_ptr<JurvanSection> &section);
    std::shared_ptr<JurvanSection> sectionDataSourceForSection(qint64 section) const;
    std::shared_ptr<JurvanRow> rowDataSourceForIndexPath(const pf::IndexPath &indexPath) const;

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(qint64 section) const;
    double heightForRowAtIndexPath(const pf::IndexPath &indexPath) const;
    double heightForHeaderInSection(qint64 section) const;
    double heightForFooterInSection(qint64 section) const;
    pf::View *viewForHeaderInSection(qint64 section) const;
    pf::View *viewForFooterInSection(qint64 section) const;

    // pf::TableViewDataSource
    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    // pf::TableViewDelegate
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    // Deselects the row, then runs its callback, if any.
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

private:
    pf::TableViewCell *makeCell(const JurvanRow &row) const;

    pf::DelegatePointer<JurvanTableViewDataSourceDelegate> m_delegate;
    Sections m_sections;
};
