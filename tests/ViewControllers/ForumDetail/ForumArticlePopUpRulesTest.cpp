/*
 * Checks the pure rules behind the post menu, with no view involved. One table sends a viewer, the
 * post's creator id and the trade flag through menuFor, then bottomRow, and compares the captions
 * cell by cell. The other compares each item's images, titles and selected colour with what look
 * returns, and checks that toggles agrees with them.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpRules.h"

#include <gtest/gtest.h>

namespace {

using Rules = ForumArticlePopUpRules;
using Item = Rules::Item;

// An empty cell becomes "-", so a list compares position as well as content: {"删除帖子", "-", "-"}
// means delete in the first cell and two blanks after it.
QStringList titles(const QList<std::optional<Item>> &cells)
{
    QStringList all;
    for (const auto &cell : cells)
        all.append(cell ? Rules::look(*cell).title : QStringLiteral("-"));
    return all;
}

} // namespace

TEST(ForumArticlePopUpRules, TheBottomRowFollowsRoleAndAuthorship)
{
    struct Case
    {
        const char *name;
        // No value stands for nobody signed in, which is a different case from a viewer whose
        // userId is empty.
        std::optional<Rules::Viewer> viewer;
        bool trade;
        QStringList bottom;
    };
    const QString creator = QStringLiteral("2001");
    const Case cases[] = {
        {"reader", Rules::Viewer{0, QStringLiteral("3003")}, false, {"屏蔽作者", "举报", "-"}},
        {"reader of a trade post", Rules::Viewer{0, QStringLiteral("3003")}, true, {"屏蔽作者", "举报", "-"}},
        {"author", Rules::Viewer{0, creator}, false, {"删除帖子", "-", "-"}},
        {"author of a trade post", Rules::Viewer{0, creator}, true, {"删除帖子", "关闭交易", "-"}},
        {"administrator", Rules::Viewer{1, QStringLiteral("3003")}, true, {"删除帖子", "-", "-"}},
        {"administrator and author", Rules::Viewer{1, creator}, true, {"删除帖子", "关闭交易", "-"}},
        {"other role", Rules::Viewer{2, QStringLiteral("3003")}, false, {"屏蔽作者", "举报", "-"}},
        {"nobody signed in", std::nullopt, true, {"屏蔽作者", "举报", "-"}},
        {"an empty id is nobody's", Rules::Viewer{0, QString()}, true, {"屏蔽作者", "举报", "-"}},
    };
    for (const Case &c : cases) {
        // For the viewer with an empty id the creator id is passed empty too. The two strings are
        // then equal, and the menu must still not treat that viewer as the author.
        const Rules::Menu menu = Rules::menuFor(c.viewer, c.viewer && c.viewer->userId.isEmpty() ? QString() : creator, c.trade);
        EXPECT_EQ(titles(Rules::bottomRow(menu)), c.bottom) << c.name;
        // The trade item never comes without the delete item.
        EXPECT_TRUE(!menu.showTransaction || menu.showDelete) << c.name;
    }
    // None of the cases above yields this combination, so it goes to bottomRow directly: each flag
    // picks its own cell, block staying first while the trade item replaces inform.
    EXPECT_EQ(titles(Rules::bottomRow({false, true})), (QStringList{"屏蔽作者", "关闭交易", "-"}));
}

TEST(ForumArticlePopUpRules, ItemLooks)
{
    struct Case
    {
        Item item;
        const char *image;
        const char *selectedImage;
        const char *title;
        const char *selectedTitle;
        QColor selectedColor;
    };
    const Case cases[] = {
        {Item::OnlyAuthor, "forum_more_author", "forum_more_author_pressed", "只看楼主", "取消只看楼主", QColor(0x3498db)},
        {Item::Sort, "forum_more_descend", "forum_more_descend_pressed", "倒序查看", "取消倒序查看", QColor(0x46b692)},
        {Item::Like, "forum_more_like", "forum_more_liked", "喜欢", "取消喜欢", QColor(0xe74c3c)},
        {Item::Delete, "forum_more_delete", nullptr, "删除帖子", nullptr, QColor()},
        {Item::Block, "forum_more_block", nullptr, "屏蔽作者", nullptr, QColor()},
        {Item::Inform, "forum_more_inform", nullptr, "举报", nullptr, QColor()},
        {Item::Transaction, "end_transaction", "resume_transaction", "关闭交易", "恢复交易", QColor(0xcccccc)},
    };
    for (const Case &c : cases) {
        const Rules::Look &look = Rules::look(c.item);
        EXPECT_EQ(look.image, QString::fromUtf8(c.image));
        // A null pointer in the table marks an item without a selected look, for which an empty
        // string is expected.
        EXPECT_EQ(look.selectedImage, c.selectedImage ? QString::fromUtf8(c.selectedImage) : QString());
        EXPECT_EQ(look.title, QString::fromUtf8(c.title));
        EXPECT_EQ(look.selectedTitle, c.selectedTitle ? QString::fromUtf8(c.selectedTitle) : QString());
        EXPECT_EQ(look.selectedColor, c.selectedColor) << c.title;
        // An item toggles exactly when it has a selected image, so the two facts must change
        // together.
        EXPECT_EQ(Rules::toggles(c.item), c.selectedImage != nullptr) << c.title;
    }
    EXPECT_EQ(Rules::normalColor(), QColor(0xcccccc));
}
