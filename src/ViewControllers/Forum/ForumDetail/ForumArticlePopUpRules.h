#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// Which items the post page's menu offers and how each looks, without widgets. The top row is
// always only-author, newest-first and like. The bottom row holds delete (with, for the author
// of a trade post, close or resume the trade), or block and report.
class ForumArticlePopUpRules
{
public:
    enum class Item { OnlyAuthor, Sort, Like, Delete, Block, Inform, Transaction };

    // The current user's part: role 1 deletes any post; an author (same non-empty id) deletes
    // his own, and of a trade post also closes or resumes the trade.
    struct Viewer
    {
        qint32 role = 0;
        QString userId;
    };
    struct Menu
    {
        bool showDelete = false;
        bool showTransaction = false;
    };
    // No current user: neither.
    static Menu menuFor(const std::optional<Viewer> &viewer, const QString &creatorId, bool isTransactionArticle);

    // The items of the bottom row's three cells; the third is always empty. A trade item takes
    // the second cell from the report item.
    static QList<std::optional<Item>> bottomRow(const Menu &menu);
    static QList<Item> topRow() { return {Item::OnlyAuthor, Item::Sort, Item::Like}; }

    struct Look
    {
        QString image;
        QString selectedImage; // null: the same look when selected
        QString title;
        QString selectedTitle;
        QColor selectedColor;
    };
    static const Look &look(Item item);
    static QColor normalColor() { return QColor(0xcc, 0xcc, 0xcc); }
    // These flip their selected state on a tap and report the new one.
    static bool toggles(Item item) { return !look(item).selectedImage.isNull(); }
};
