/*
 * Works out the post menu from plain values: menuFor turns the reader and the post into two flags,
 * bottomRow turns those flags into cells, and look supplies the pictures, titles and colour of an
 * item. Nothing is kept between calls but the constant table of looks.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpRules.h"

#include <array>

ForumArticlePopUpRules::Menu ForumArticlePopUpRules::menuFor(const std::optional<Viewer> &viewer,
                                                             const QString &creatorId, bool isTransactionArticle)
{
    if (!viewer)
        return {};
    // Without the test for empty, a reader with no id would pass as the author of a post with no
    // creator id.
    const bool isAuthor = !viewer->userId.isEmpty() && viewer->userId == creatorId;
    return {viewer->role == 1 || isAuthor, isAuthor && isTransactionArticle};
}

// Both flags false give Block, Inform, empty; showDelete alone gives Delete, empty, empty; both
// true give Delete, Transaction, empty.
QList<std::optional<ForumArticlePopUpRules::Item>> ForumArticlePopUpRules::bottomRow(const Menu &menu)
{
    std::optional<Item> second;
    if (menu.showTransaction)
        second = Item::Transaction;
    else if (!menu.showDelete)
        second = Item::Inform;
    return {menu.showDelete ? Item::Delete : Item::Block, second, std::nullopt};
}

const ForumArticlePopUpRules::Look &ForumArticlePopUpRules::look(Item item)
{
    // In the order of Item.
    static const std::array<Look, 7> looks{{
        {QStringLiteral("forum_more_author"), QStringLiteral("forum_more_author_pressed"), QStringLiteral("只看楼主"),
         QStringLiteral("取消只看楼主"), QColor(0x34, 0x98, 0xdb)},
        {QStringLiteral("forum_more_descend"), QStringLiteral("forum_more_descend_pressed"), QStringLiteral("倒序查看"),
         QStringLiteral("取消倒序查看"), QColor(0x46, 0xb6, 0x92)},
        {QStringLiteral("forum_more_like"), QStringLiteral("forum_more_liked"), QStringLiteral("喜欢"),
         QStringLiteral("取消喜欢"), QColor(0xe7, 0x4c, 0x3c)},
        {QStringLiteral("forum_more_delete"), {}, QStringLiteral("删除帖子"), {}, {}},
        {QStringLiteral("forum_more_block"), {}, QStringLiteral("屏蔽作者"), {}, {}},
        {QStringLiteral("forum_more_inform"), {}, QStringLiteral("举报"), {}, {}},
        {QStringLiteral("end_transaction"), QStringLiteral("resume_transaction"), QStringLiteral("关闭交易"),
         QStringLiteral("恢复交易"), normalColor()},
    }};
    // The enum value is the index, so a new Item needs its row at the same position; at() throws
    // for a value past the end.
    return looks.at(std::size_t(item));
}
