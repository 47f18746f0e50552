#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanAudioComment;
class JurvanUser;

// The rules of the comment list that need no screen: pages of 20, what to do with the count
// after loading, how a reply becomes comments, and which destructive action a user gets for a
// comment. Any thread for the pure functions.
class CommentListRules
{
public:
    using Comments = QList<std::shared_ptr<JurvanAudioComment>>;

    // A page shorter than this is the last one; the server decides the length.
    static constexpr int kPageSize = 20;

    enum class CountCheck { Nothing, FetchFirstPage, NoMore };
    enum class Filter { All = 0, FromApp = 1, FromWeibo = 2 };
    enum class CommentAction { None, Delete, Report, Reply, Copy };

    static inline const QString DeleteTitle = QStringLiteral("删除");
    static inline const QString ReportTitle = QStringLiteral("举报");

    CommentListRules() = delete;

    // No request while the count is 0; a first page when fewer than a page of rows is shown and
    // the count says more exist; otherwise a short list has nothing more.
    static CountCheck checkCommentsCount(qsizetype rows, qint64 commentsCount);
    // The comments of a page reply, elements that are no comment skipped; nothing for a failed
    // request or a reply that is not a list.
    static std::optional<Comments> commentsOfReply(const QJsonValue &reply, bool failed);
    static bool isLastPage(qsizetype pageLength) { return pageLength < kPageSize; }
    // "删除" for a role-1 user and for one's own comment, "举报" for an ordinary user on another's
    // comment, null for no user or any other role.
    static QString destructiveTitle(const JurvanUser *user, const JurvanAudioComment &comment);
    // The filter of a row of the filter sheet; every row but 1 and 2 is all comments.
    static Filter filterForRow(int row);
    // What a button of a comment's sheet does: the destructive one (index -1 when the sheet has
    // none) deletes or reports as its title says; "回复" and "复制" follow each other.
    static CommentAction actionForButton(int index, int destructiveIndex, int replyIndex,
                                         const QString &destructiveTitle);
};
