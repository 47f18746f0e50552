/*
 * Works out the More menu in two steps: readerOf reduces the post and the user to a role and
 * ownership flags, and itemsFor turns those flags alone into entries, without looking at the
 * models again.
 */
#include "ViewControllers/Article/PostDetail/PostDetailMoreMenu.h"

#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"

namespace {

using Entry = PostDetailMoreMenu::Entry;
using Action = PostDetailMoreMenu::Action;

const Entry kDestroy{QStringLiteral("删除"), Action::Destroy};
const Entry kInform{QStringLiteral("举报"), Action::Inform};
const Entry kBlock{QStringLiteral("屏蔽此作者"), Action::Block};
const Entry kDeliver{QStringLiteral("发布到栏目"), Action::Deliver};

// An empty id or name belongs to nobody, so it never makes a post the reader's own.
bool sameNonEmpty(const QString &a, const QString &b)
{
    return !a.isEmpty() && a == b;
}

} // namespace

std::optional<PostDetailMoreMenu::Items> PostDetailMoreMenu::itemsFor(const Reader &reader)
{
    if (reader.role != 0 && reader.role != 1)
        return std::nullopt;
    Items items;
    // Blocking needs both id and name to differ, while an ordinary reader's delete needs both to
    // match. With role 0 and only the id matching, neither is offered and the menu holds just the
    // report.
    const bool mayBlock = !reader.anonymous && !reader.ownId && !reader.ownName;
    if (reader.role == 0) {
        if (reader.ownId && reader.ownName)
            items.destructive = kDestroy;
        items.others.append(kInform);
    } else {
        items.destructive = kDestroy;
        items.others.append(kDeliver);
    }
    if (mayBlock)
        items.others.append(kBlock);
    return items;
}

PostDetailMoreMenu::Reader PostDetailMoreMenu::readerOf(const JurvanPost &post, const JurvanUser *user, bool anonymous)
{
    Reader reader;
    reader.anonymous = anonymous;
    // The defaults stay: role 0, owning nothing. itemsFor then offers the report, and the block
    // too unless anonymous is set.
    if (!user)
        return reader;
    reader.role = user->role;
    reader.ownId = sameNonEmpty(post.postUserId, user->userId);
    reader.ownName = sameNonEmpty(post.postUserName, user->userName);
    return reader;
}
