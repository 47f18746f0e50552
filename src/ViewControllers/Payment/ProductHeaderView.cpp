/*
 * Shows an order's status, and on request its notice, as key and value rows in a nested view that
 * fills the whole cell. The constructor fixes the look, and setOrder rebuilds both lists from
 * scratch, so rows of an earlier order do not linger. Measuring is handed to the nested view,
 * which owns the padding.
 */
#include "ViewControllers/Payment/ProductHeaderView.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/OrderStatus.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Payment/OrderColors.h"

namespace {

QVariant styled(const QString &text, const QFont &font, const QColor &color)
{
    return QVariant::fromValue(AttributedText(text, {{AttributedText::FontAttribute, font},
                                                     {AttributedText::ForegroundColorAttribute, color}}));
}

} // namespace

ProductHeaderView::ProductHeaderView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_keysValuesCellView(new KeysValuesCellView(QRectF(), contentView()))
{
    setBackgroundColor(Qt::white);
    // The outer insets are zero and the nested view carries kInset instead. That is why
    // sizeThatFits can return the nested size without adding anything to it.
    setContentInsets(QMarginsF());
    m_keysValuesCellView->setFrame(contentView()->bounds());
    m_keysValuesCellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_keysValuesCellView->setBackgroundColor(Qt::transparent);
    m_keysValuesCellView->setContentInsets(QMarginsF(kInset, kInset, kInset, kInset));
    m_keysValuesCellView->setKeysVerticalAlignment(KeysValuesCellView::VerticalAlignment::Center);
    m_keysValuesCellView->setValuesVerticalAlignment(KeysValuesCellView::VerticalAlignment::Center);
}

void ProductHeaderView::setOrder(const JurvanOrder &order, bool withNotice)
{
    QVariantList keys;
    QVariantList values;
    // A blank status or notice would show its key beside nothing.
    if (!order.statusMessage.isEmpty()) {
        keys.append(styled(StatusKeyText, pf::Font::system(12), skinColor(SkinPalette::a)));
        values.append(styled(order.statusMessage, pf::Font::boldSystem(14), OrderOrangeColor));
    }
    // Keys and values are appended in pairs so that the two lists stay equally long and match by
    // index. An unpaid order with both texts gives two rows; with a blank status it gives one row,
    // the notice beside an invisible key.
    if (withNotice && order.orderStatus() == OrderStatus::PaymentUnfinished && !order.notice.isEmpty()) {
        keys.append(styled(StatusKeyText, pf::Font::system(12), Qt::transparent));
        values.append(styled(order.notice, pf::Font::system(12), skinColor(SkinPalette::c)));
    }
    // Values come first in this call and keys second.
    m_keysValuesCellView->setValues(values, keys);
    m_keysValuesCellView->setNeedsLayout();
    setNeedsLayout();
}

QSizeF ProductHeaderView::sizeThatFits(const QSizeF &size) const
{
    return m_keysValuesCellView->sizeThatFits(size);
}
