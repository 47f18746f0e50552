#pragma once

#include "ViewControllers/Commerce/CommercialColumnViewController.h"
#include "ViewControllers/Commerce/CommercialGroupSections.h"

#include <QList>
#include <QString>

// The group buys of a commerce column: everything of the commerce column (sorts, location,
// carousel, prompt, tooltip, paging), with its own request and the products in sections by
// phase (CommercialGroupSections) on a grouped table that reaches a point past both ends. The
// server's state cursor goes back with the next page and stays when a page fails. Registered
// plain and WithClip (record: the column). GUI thread.
class CommercialColumnGroupProductViewController : public CommercialColumnViewController
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("CommercialColumnGroupProductViewController");
    static constexpr qreal kSectionTextSize = 12;

    explicit CommercialColumnGroupProductViewController(const std::shared_ptr<JurvanClip> &clip = nullptr,
                                                        QObject *parent = nullptr);

    QString nextStatus() const { return m_nextStatus; }
    const QList<CommercialGroupSections::Section> &sections() const { return m_sections; }

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void fetchDataWithOrderType(qint32 orderType, const QString &locationString) override;
    void fetchMoreDataWithOrderType(qint32 orderType, const QString &locationString) override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;
    void reloadTableView() override;
    void reloadTableViewWithLocatingFailed(bool locatingFailed) override;
    QRectF properFrameForTableView() override;

private:
    void takeNextStatus(const ProductPageReply &page);
    std::shared_ptr<JurvanProduct> productAt(const pf::IndexPath &indexPath) const;

    QString m_nextStatus;
    QList<CommercialGroupSections::Section> m_sections;
};
