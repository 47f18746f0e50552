#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanActivity;
class JurvanArticle;
class JurvanAudioComment;
class JurvanUser;

// The rows and paging of the related-to-me lists, without a screen: which list a request type
// names, what a first or further page's result dictionary (as the facade answers it) does to the
// rows, which cursor the next page asks with, and what a row is and does when tapped.
//
// Another user's likes and comments are the same lists of that user, numbered 0 (liked articles)
// and 1 (comments); their cell identifiers swap, and a liked article opens the article page with
// the record itself.
//
// A list ends when a first page is short, a further page is empty, or (the block list) the reply
// names no cursor or "-1"; an ended list never asks again until a first page reopens it, and no
// next page is asked without a cursor. A failed page keeps the rows and where paging stood.
class MessagesListRules
{
public:
    using Rows = QList<pf::CodingPtr>;

    // The comments kind lists the comments of the list's user, whoever that is.
    enum class Kind { LikedArticles = 2, MyComments = 3, ForumActivity = 4, BlockList = 5 };
    enum class Owner { SignedInUser, OtherUser };
    enum class RowKind { None, LikedArticle, MyComment, ActivityLike, ActivityReply, ActivityComment, BlockedUser };
    enum class TapAction { Nothing, OpenArticle, OpenArticleRecord, OpenCommentedArticle, OpenPost, ShowMenu };

    // What an answer asks of the screen: show the rows again, or tell the user it failed.
    struct Outcome
    {
        bool reload = false;
        bool failed = false;
    };

    // A first page shorter than this is the whole list.
    static constexpr int kPageSize = 20;
    // Activity types that pick their own row.
    static constexpr qint64 kLikeActivityType = 4;
    static constexpr qint64 kReplyActivityType = 14;
    // Only the block list reports its failures, with this text.
    static inline const QString FailedText = FetchTexts::Failed;

    static std::optional<Kind> kindOf(int requestType, Owner owner = Owner::SignedInUser);
    static QString reuseIdentifier(RowKind kind, Owner owner = Owner::SignedInUser);
    // The "page" of my comments after `rows` rows: ceil(rows / 20), counted in single precision.
    static QString pageAfter(qsizetype rows);

    explicit MessagesListRules(int requestType, Owner owner = Owner::SignedInUser);

    std::optional<Kind> kind() const { return m_kind; }
    Owner owner() const { return m_owner; }
    const Rows &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    QString next() const { return m_paging.next(); }
    void setNoMore() { m_paging.close(); }

    // The argument of the next page's request ("" where the facade keeps the cursor itself);
    // null when the list has ended or no cursor can be named, and then nothing is asked.
    QString nextPageArgument() const;
    Outcome firstPageAnswered(const QVariantMap &result);
    Outcome nextPageAnswered(const QVariantMap &result);

    // The record of a row when it is of the named class, else null.
    std::shared_ptr<JurvanArticle> articleAt(int row) const;
    std::shared_ptr<JurvanAudioComment> commentAt(int row) const;
    std::shared_ptr<JurvanActivity> activityAt(int row) const;
    std::shared_ptr<JurvanUser> userAt(int row) const;
    std::shared_ptr<JurvanActivity> lastActivity() const;

    RowKind rowKind(int row) const;
    TapAction tapAction(int row) const;

private:
    // The records of the kind's class in the result's "data"; nil when "data" holds no such list.
    std::optional<Rows> rowsOf(const QVariantMap &result) const;
    static bool hasError(const QVariantMap &result);

    Owner m_owner;
    std::optional<Kind> m_kind;
    Rows m_rows;
    CursorPaging m_paging;
};
