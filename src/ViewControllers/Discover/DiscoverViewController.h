#pragma once

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class WelmRequestOperation;

// The discover menu: "发现群" (group entries, section 0) and "发现人" (people entries, section
// 1). The conversation list opens it by name with its entries ("groups", "discovers"); when
// either section is empty the menu asks the server ("discover/types2") itself. A group entry
// opens its group list, a people entry its people list.
class DiscoverViewController : public JurvanTableViewController
{
    Q_OBJECT
    Q_PROPERTY(JurvanSDLibraryDiscover::DiscoverList groups READ groups WRITE setGroups)
    Q_PROPERTY(JurvanSDLibraryDiscover::DiscoverList discovers READ discovers WRITE setDiscovers)

public:
    using Entries = JurvanSDLibraryDiscover::DiscoverList;

    static inline const QString DefaultTitle = QStringLiteral("发现");
    static inline const QString GroupsHeader = QStringLiteral("发现群");
    static inline const QString PeopleHeader = QStringLiteral("发现人");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString EmptyText = QStringLiteral("暂时没有数据");
    static constexpr int kGroupSection = 0;
    static constexpr int kPeopleSection = 1;
    static constexpr qreal kHeaderHeight = 44;
    static constexpr qreal kHeaderLabelTop = 20;
    static constexpr qreal kHeaderLabelLeft = 15;
    static constexpr qreal kHeaderFontSize = 14;
    static constexpr qreal kFooterHeight = 0.1;

    explicit DiscoverViewController(QObject *parent = nullptr);
    ~DiscoverViewController() override;

    Entries groups() const { return m_groups; }
    void setGroups(const Entries &groups);
    Entries discovers() const { return m_people; }
    void setDiscovers(const Entries &people);
    void setDataSourceWithGroups(const Entries &groups, const Entries &people);

    void fetchEntries();
    void prepareForPopover() override;
    void viewDidEndPopover() override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    void entriesAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void reloadLater();
    std::shared_ptr<JurvanDiscover> entryAt(const pf::IndexPath &indexPath) const;

    Entries m_groups;
    Entries m_people;
    std::weak_ptr<WelmRequestOperation> m_operation;
    // Moves on when the screen leaves: answers asked before, cancellations included, are dropped.
    int m_ticket = 0;
};
