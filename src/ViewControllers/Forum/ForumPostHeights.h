#pragma once

#include <QtGlobal>

#include <optional>

class JurvanPost;

// Row heights of board post cards, measured once per post id and comment count (a new count is
// a new key) and kept in JurvanCellHelper's store for the class "ForumCell".
class ForumPostHeights
{
public:
    ForumPostHeights() = delete;

    // Whole points, the gap under the card included.
    static qreal heightForPost(const JurvanPost &post);
    // The height kept for the post, if one is.
    static std::optional<qreal> cachedHeight(const JurvanPost &post);
    // How many posts were measured (not answered from the store) in this process: a benchmark or
    // a test reads it to see that scrolling measures nothing twice.
    static quint64 measureCount();

private:
    static qreal measure(const JurvanPost &post);
};
