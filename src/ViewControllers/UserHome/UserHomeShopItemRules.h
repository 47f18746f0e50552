#pragma once

#include <QList>
#include <QString>

#include <memory>

class JurvanUserHomeShopItem;

// The rules of the commerce grid of the user's own home that need no view: which entries the
// configuration and the user's rights give, their badges, how they fill rows of three, and what
// a tap opens. Any thread.
class UserHomeShopItemRules
{
public:
    using Items = QList<std::shared_ptr<JurvanUserHomeShopItem>>;

    struct Inputs
    {
        bool supportOrderFunction = false;
        QString ordersBadge;
        QString shopsBadge;
        // The shown user's shop or coupon right.
        bool managesCoupons = false;
    };

    // What a tap does: push the screen of that class, start a shop's creation, or nothing.
    struct Tap
    {
        enum class Kind { Nothing, Push, CreateShop };
        Kind kind = Kind::Nothing;
        QString className;
        // Null: the screen keeps its own title.
        QString title;
        bool hidesBottomBar = true;
    };

    static constexpr int kColumns = 3;
    // Top inset, item, bottom inset and the row's separator.
    static constexpr qreal kRowHeight = 10 + 56 + 9.5 + 0.5;

    UserHomeShopItemRules() = delete;

    static Items items(const Inputs &inputs);
    // The text itself when its whole number is above 0, unchanged; otherwise null (no badge).
    static QString badgeText(const QString &count);
    static int rowCount(qsizetype itemCount) { return int((itemCount + kColumns - 1) / kColumns); }
    static qreal height(qsizetype itemCount) { return rowCount(itemCount) * kRowHeight; }
    // The item of a row and column, null past the end of the list.
    static std::shared_ptr<JurvanUserHomeShopItem> itemAt(const Items &items, int row, int column);
    // The shop entry follows the stored current user's right, not the shown user's.
    static Tap tapOf(const JurvanUserHomeShopItem &item, bool currentUserHasShop);
};
