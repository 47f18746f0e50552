#pragma once

#include <QList>
#include <QString>

#include <optional>

class JurvanPost;
class JurvanUser;

// What the post page's More button offers the reader, by the reader's role: an ordinary reader
// (0) may report, block the author of another's post and delete a post that is wholly theirs
// (both id and name); an editor (1) may delete any post and publish it to a column. Any other
// role gets no menu.
class PostDetailMoreMenu
{
public:
    enum class Action { Destroy, Inform, Block, Deliver };

    struct Entry
    {
        QString title;
        Action action;
        bool operator==(const Entry &other) const = default;
    };

    struct Items
    {
        std::optional<Entry> destructive;
        QList<Entry> others;
    };

    struct Reader
    {
        int role = 0;
        bool ownId = false;   // the post's author id is the reader's
        bool ownName = false; // the post's author name is the reader's
        bool anonymous = false;
    };

    PostDetailMoreMenu() = delete;

    static std::optional<Items> itemsFor(const Reader &reader);
    // The reader as the post and the signed-in user (none: an ordinary reader who owns nothing)
    // make them.
    static Reader readerOf(const JurvanPost &post, const JurvanUser *user, bool anonymous);
};
