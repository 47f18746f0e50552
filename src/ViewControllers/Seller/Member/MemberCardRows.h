#pragma once

#include <QList>

#include <memory>
#include <optional>

class JurvanShop;

// The rows of the member cards list: card k at row 2k, a spacer between two cards, none after
// the last, so n cards make 2n − 1 rows.
class MemberCardRows
{
public:
    using Shops = QList<std::shared_ptr<JurvanShop>>;

    static constexpr qreal kCardHeight = 101;
    static constexpr qreal kSpacerHeight = 10;

    MemberCardRows() = delete;

    static int rowCount(qsizetype cards);
    // The card of a row; nothing for a spacer or a row outside the list.
    static std::optional<int> cardOfRow(int row, qsizetype cards);
    static qreal heightOfRow(int row);
    // The first shop that is the given one or has its id; -1 when none.
    static qsizetype indexOfShop(const Shops &shops, const std::shared_ptr<JurvanShop> &shop);
};
