/*
 * Provides a small concrete order detail with which tests can exercise the shared base screen.
 * When loaded without an order it starts a refresh; with one it fills the bar straight away.
 * reloadDataSource() turns the order into sections of rows and reloadBottomBar() turns its status
 * into buttons. Taps on accessory buttons and on the cancel action are only written down in two
 * public lists, which tests read together with rowTexts().
 */
#pragma once

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/OrderActor.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"
#include "ViewControllers/Payment/OrderDetailBaseViewController.h"
#include "ViewControllers/Payment/OrderDynamicTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupBuyingTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupInfoRow.h"
#include "ViewControllers/Payment/OrderQRCodeTableViewCell.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

#include <QStringList>

namespace ordertest {

// An order detail as the buyer's and seller's screens build theirs on the frame: the voucher
// when the order has a number, the order's facts (the buyer's name with a phone button), the
// group facts of a group order, and the buyer's actions in the bar.
class SampleOrderDetail : public OrderDetailBaseViewController, public OrderActor
{
public:
    void viewDidLoad() override
    {
        OrderDetailBaseViewController::viewDidLoad();
        if (order())
            reloadBottomBar();
        else
            pullTableViewToRefresh();
    }

    void reloadDataSource() override
    {
        OrderDetailBaseViewController::reloadDataSource();
        const std::shared_ptr<JurvanOrder> shown = order();
        // Without an order the screen adds no section of its own.
        if (!shown)
            return;
        if (!shown->orderNum.isEmpty())
            addSection({OrderQRCodeTableViewCell::rowForOrder(*shown)});
        // An order without an item still gets its shop row, with an empty detail, so the number
        // and order of these rows stay fixed.
        addSection({
            commonRow(QStringLiteral("订单号"), shown->orderId),
            commonRow(QStringLiteral("状态"), shown->textOfStatus()),
            commonRow(QStringLiteral("店铺"), shown->item ? shown->item->title : QString(),
                      OrderCommonTableViewCell::AccessoryMessage),
            commonRow(QStringLiteral("姓名"), shown->dataValueForKey(QStringLiteral("name")).toString(),
                      OrderCommonTableViewCell::AccessoryPhone),
            dynamicRow(QStringLiteral("地址"), shown->dataValueForKey(QStringLiteral("addr")).toString()),
            commonRow(QStringLiteral("合计"), QStringLiteral("￥") + shown->turnover.toText()),
        });
        if (shown->groupInfo) {
            auto group = std::make_shared<OrderGroupInfoRow>();
            group->setCellClass(OrderGroupBuyingTableViewCell::ClassName);
            group->groupInfo = shown->groupInfo;
            // The height is computed from the group's contents, so it has to be set again if
            // groupInfo is replaced.
            group->height = OrderGroupBuyingTableViewCell::heightOfGroupInfo(*shown->groupInfo);
            addSection({group});
        }
    }

    void reloadBottomBar() override
    {
        // No order and an order without actions both give an empty list, and either hides the bar.
        // The base method runs last, when buttons and visibility are already set.
        const QList<OrderActionItem> items = order() ? order()->statusBottomItemsForBuyerActor(this) : QList<OrderActionItem>();
        bottomBar()->setBarButtonItems(items);
        bottomBar()->setHidden(items.isEmpty());
        OrderDetailBaseViewController::reloadBottomBar();
    }

    void cellDidClickAccessoryButton(OrderCommonTableViewCell *cell) override
    {
        // A cell for which no row is found records nothing.
        if (const auto row = rowDataSourceForIndexPath(tableView()->indexPathForCell(cell)))
            accessoryTaps.append(row->text);
    }

    // Records the title of the pressed item and sends no request.
    void cancelButtonTapped(const OrderActionItem &sender) override { actions.append(sender.title); }

    // The texts of the rows, section by section.
    QStringList rowTexts()
    {
        // The sections are flattened into one list, so a voucher row, when present, shifts the
        // positions of all rows after it.
        QStringList texts;
        for (const auto &section : dataSource().dataSource())
            for (const auto &row : section->rows)
                texts.append(row->text);
        return texts;
    }

    QStringList accessoryTaps;
    QStringList actions;

private:
    // Text, detail and accessory are filled in before the height is asked for, because
    // heightForRow() is handed the row itself.
    static std::shared_ptr<JurvanRow> commonRow(const QString &text, const QString &detail, qint64 accessory = 0)
    {
        auto row = std::make_shared<JurvanRow>();
        row->setCellClass(OrderCommonTableViewCell::ClassName);
        row->text = text;
        row->detailText = detail;
        row->accessoryType = accessory;
        row->height = OrderCommonTableViewCell::heightForRow(row);
        return row;
    }
    static std::shared_ptr<JurvanRow> dynamicRow(const QString &text, const QString &detail)
    {
        // Starts as a common row, then both the cell class and the height are replaced; a height
        // measured for the other class would not belong to this cell.
        auto row = commonRow(text, detail);
        row->setCellClass(OrderDynamicTableViewCell::ClassName);
        row->height = OrderDynamicTableViewCell::heightForRow(row, 0);
        return row;
    }
    // Needs at least one row, because last() must not be called on an empty list. Both fixed lists
    // and the optional ones above meet this.
    void addSection(const QList<std::shared_ptr<JurvanRow>> &rows)
    {
        auto section = std::make_shared<JurvanSection>();
        section->headerHeight = 15;
        auto *header = new SeparatorHeaderFooterView;
        header->setBackgroundColor(Qt::transparent);
        section->setHeaderView(header);
        section->rows = rows;
        // The list is copied but its rows are shared pointers, so the flag is set on the caller's
        // row object as well.
        section->rows.last()->separatorHidden = true;
        dataSource().addSectionDataSource(section);
    }
};

} // namespace ordertest
