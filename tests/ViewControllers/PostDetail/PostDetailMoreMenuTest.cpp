/*
 * Checks which entries a post's menu offers for a given role and ownership, and how that reader
 * description is worked out from a post and a user. Both steps are plain functions, so neither a
 * view nor a server is needed.
 */
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/Article/PostDetail/PostDetailMoreMenu.h"

#include <gtest/gtest.h>

namespace {

using Menu = PostDetailMoreMenu;

// The destructive entry comes first and is marked with "!", so a delete listed among the ordinary
// entries would not match. A missing menu gives the same empty list as a menu without entries,
// which is why role 2 is checked with has_value instead.
QStringList titles(const std::optional<Menu::Items> &items)
{
    QStringList all;
    if (!items)
        return all;
    if (items->destructive)
        all.append(items->destructive->title + QStringLiteral("!"));
    for (const Menu::Entry &entry : items->others)
        all.append(entry.title);
    return all;
}

} // namespace

TEST(PostDetailMoreMenu, OffersByRoleAndOwnership)
{
    struct Case
    {
        const char *name;
        Menu::Reader reader;
        QStringList expected;
    };
    // For role 0 a delete needs both the id and the name to match: {0, true, false, false} gets
    // the report alone. Role 1 may delete in either case, and its own post merely loses the block
    // entry.
    const Case cases[] = {
        {"own post", {0, true, true, false}, {"删除!", "举报"}},
        {"own id, renamed since", {0, true, false, false}, {"举报"}},
        {"another's post", {0, false, false, false}, {"举报", "屏蔽此作者"}},
        {"anonymous", {0, false, false, true}, {"举报"}},
        {"editor, another's post", {1, false, false, false}, {"删除!", "发布到栏目", "屏蔽此作者"}},
        {"editor, own post", {1, true, true, false}, {"删除!", "发布到栏目"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titles(Menu::itemsFor(c.reader)), c.expected) << c.name;
    EXPECT_FALSE(Menu::itemsFor({2, false, false, false}).has_value());
}

TEST(PostDetailMoreMenu, EmptyIdsAndNamesMakeNoPostTheReadersOwn)
{
    JurvanPost post;
    post.postUserId = QStringLiteral("2001");
    post.postUserName = QStringLiteral("阿明");
    JurvanUser user;
    user.userId = QStringLiteral("2001");
    user.userName = QStringLiteral("阿明");
    user.role = 1;
    const Menu::Reader own = Menu::readerOf(post, &user, false);
    EXPECT_TRUE(own.ownId && own.ownName);
    EXPECT_EQ(own.role, 1);

    // Two empty strings are equal, so a bare comparison would make this post the reader's own;
    // empty ids and names must count as no match.
    post.postUserId.clear();
    post.postUserName.clear();
    user.userId.clear();
    user.userName.clear();
    const Menu::Reader nobody = Menu::readerOf(post, &user, false);
    EXPECT_FALSE(nobody.ownId || nobody.ownName);
    EXPECT_EQ(Menu::readerOf(post, nullptr, true).role, 0);
}
