/*
 * Translates between table rows and cards by parity alone, keeping no state.
 */
#include "ViewControllers/Seller/Member/MemberCardRows.h"

#include "Core/Model/JurvanShop.h"

int MemberCardRows::rowCount(qsizetype cards)
{
    // Zero cards need their own case, since 2 * 0 - 1 would give -1.
    return cards > 0 ? int(2 * cards - 1) : 0;
}

std::optional<int> MemberCardRows::cardOfRow(int row, qsizetype cards)
{
    // Three cards make 5 rows: row 4 is card 2, row 3 a spacer, row 5 outside.
    if (row < 0 || row >= rowCount(cards) || row % 2 != 0)
        return std::nullopt;
    return row / 2;
}

qreal MemberCardRows::heightOfRow(int row)
{
    return row % 2 == 0 ? kCardHeight : kSpacerHeight;
}

qsizetype MemberCardRows::indexOfShop(const Shops &shops, const std::shared_ptr<JurvanShop> &shop)
{
    if (!shop)
        return -1;
    for (qsizetype i = 0; i < shops.size(); ++i) {
        // Null entries are passed over before their id is read.
        if (shops.at(i) == shop || (shops.at(i) && shops.at(i)->formId == shop->formId))
            return i;
    }
    return -1;
}
