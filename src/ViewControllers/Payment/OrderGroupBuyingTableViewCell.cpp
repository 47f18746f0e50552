/*
 * Shows a group's data as two stacked views, a header and a block of label and value lines. A
 * row's group passes from setRow to setGroupInfo, which fills both views and asks for layout.
 * Measuring and layout take the header's fitted height in the same way, so the two agree at equal
 * widths.
 */
#include "ViewControllers/Payment/OrderGroupBuyingTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/OrderGroupInfoRow.h"

JURVAN_REGISTER_CELL_CLASS(OrderGroupBuyingTableViewCell)

namespace {

constexpr qreal kCellViewInset = 8;

QVariantList variantsOf(const QStringList &texts)
{
    // The order is kept, so keys and values converted separately still match by position.
    QVariantList list;
    for (const QString &text : texts)
        list.append(text);
    return list;
}

} // namespace

OrderGroupBuyingTableViewCell::OrderGroupBuyingTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_headerCellView(new JurvanCellView(QRectF(), contentView())),
      m_detailCellView(new KeysValuesCellView(QRectF(), contentView()))
{
    const QMarginsF insets(kCellViewInset, kCellViewInset, kCellViewInset, kCellViewInset);
    m_headerCellView->topSeparator()->setHidden(true);
    // Of the two views' four separators only this one shows, which draws a single line between
    // header and details.
    m_headerCellView->bottomSeparator()->setHidden(false);
    m_headerCellView->setContentInsets(insets);
    m_headerCellView->textLabel()->setTextColor(skinColor(SkinPalette::a));
    m_headerCellView->textLabel()->setFont(pf::Font::system(13));
    m_detailCellView->topSeparator()->setHidden(true);
    m_detailCellView->bottomSeparator()->setHidden(true);
    m_detailCellView->setContentInsets(insets);
    m_detailCellView->setTextColor(skinColor(SkinPalette::b));
    m_detailCellView->setFont(pf::Font::system(13));
}

qreal OrderGroupBuyingTableViewCell::heightOfGroupInfo(const GroupInfo &groupInfo)
{
    // A single cell is created on first use and kept; each call overwrites its texts, so the
    // result depends on the group passed in and the screen's width.
    static auto *const measuring = new OrderGroupBuyingTableViewCell(0, QStringLiteral("CellIdentifierGroupBuying"));
    measuring->setGroupInfo(groupInfo);
    return measuring->sizeThatFits(QSizeF(pf::Screen::main().applicationFrame().width(), 0)).height();
}

void OrderGroupBuyingTableViewCell::setGroupInfo(const GroupInfo &groupInfo)
{
    m_headerCellView->textLabel()->setText(HeaderText);
    // The values go first and the keys second; both are string lists, so swapping them would still
    // compile.
    m_detailCellView->setValues(variantsOf(groupInfo.values()), variantsOf(groupInfo.keys()));
    // The inner views are marked along with the cell, so that new texts are laid out even when the
    // frames stay the same.
    m_headerCellView->setNeedsLayout();
    m_detailCellView->setNeedsLayout();
    setNeedsLayout();
}

void OrderGroupBuyingTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    const auto groupRow = std::dynamic_pointer_cast<OrderGroupInfoRow>(row);
    // A group row may carry no group, so the pointer is tested before it is dereferenced.
    if (groupRow && groupRow->groupInfo)
        setGroupInfo(*groupRow->groupInfo);
}

QSizeF OrderGroupBuyingTableViewCell::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    const qreal header = m_headerCellView->sizeThatFits(QSizeF(width, 0)).height();
    // The views stack without a gap: a header of 30 and details of 100 give 130.
    return QSizeF(width, header + m_detailCellView->sizeThatFits(QSizeF(width, 0)).height());
}

void OrderGroupBuyingTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal header = m_headerCellView->sizeThatFits(QSizeF(content.width(), 0)).height();
    m_headerCellView->setFrame(QRectF(content.x(), content.y(), content.width(), header));
    // The details take what the header leaves: in a cell 130 high with a header of 30 they get
    // 100, their measured height.
    m_detailCellView->setFrame(QRectF(content.x(), content.y() + header, content.width(), content.height() - header));
}
