#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class JurvanArticle;
class JurvanUser;

namespace pf {
class ActionSheet;
class View;
} // namespace pf

// The more sheet of the second-hand market's feed and post page, by the reader's role: an
// ordinary reader (0) may report a post and, in the feed, delete a post that is wholly theirs
// (both author id and name); a reader of role 1 may only delete. Any other role gets no sheet.
class SecondhandMoreSheet
{
public:
    enum class Action { Delete, Report };

    struct Item
    {
        QString title;
        Action action;
        bool operator==(const Item &other) const = default;
    };

    struct Reader
    {
        int role = 0;
        bool ownsPost = false;
    };

    static inline const QString DeleteTitle = QStringLiteral("删除");
    static inline const QString ReportTitle = QStringLiteral("举报");
    static inline const QString CancelTitle = QStringLiteral("取消");

    SecondhandMoreSheet() = delete;

    // The items in the sheet's order (a delete is its destructive item, first); none: no sheet.
    static std::optional<QList<Item>> itemsFor(const Reader &reader);
    // The reader as the signed-in user (none: an ordinary reader) and the post's author make them.
    static Reader readerOf(const JurvanArticle &article, const JurvanUser *user);

    // Shows the sheet for the reader in the view's window; chosen gets the item picked. nullptr
    // when the role gets no sheet.
    static pf::ActionSheet *show(pf::View *view, const Reader &reader, std::function<void(Action)> chosen);
};
