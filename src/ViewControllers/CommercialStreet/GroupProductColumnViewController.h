#pragma once

#include "ViewControllers/CommercialStreet/EssenceBaseViewController.h"

// "拼团": the street's group buys as commerce rows, without distance. Group-buy columns open in
// the group-product column, and their new content is counted under "g-" and the column id,
// apart from the same column on the featured page.
class GroupProductColumnViewController : public EssenceBaseViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("拼团");
    static inline const QString PrefixOfClipIdForGroupProduct = QStringLiteral("g-");

    explicit GroupProductColumnViewController(QObject *parent = nullptr);

    QString clipIdForNotificationCenterWithColumn(const SteetColumn &column) const override;
    std::unique_ptr<pf::ViewController> commercialColumnViewControllerWithColumn(
        const std::shared_ptr<SteetColumn> &column) override;

    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    std::shared_ptr<WelmRequestOperation> requestStreetPage(const QString &offset,
                                                            Requests::Completion completion) override;
};
