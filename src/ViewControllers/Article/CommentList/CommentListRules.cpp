/*
 * Pure decisions that turn counts, replies, users and button indexes into an enum, a title or a
 * list, leaving the requests and the drawing to the caller.
 */
#include "ViewControllers/Article/CommentList/CommentListRules.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"

#include <QJsonArray>

CommentListRules::CountCheck CommentListRules::checkCommentsCount(qsizetype rows, qint64 commentsCount)
{
    if (commentsCount == 0)
        return CountCheck::Nothing;
    // With a count of 12, 5 rows ask for the first page and 12 rows are the end; 20 rows leave it
    // to later paging.
    if (rows < kPageSize)
        return rows < commentsCount ? CountCheck::FetchFirstPage : CountCheck::NoMore;
    return CountCheck::Nothing;
}

std::optional<CommentListRules::Comments> CommentListRules::commentsOfReply(const QJsonValue &reply, bool failed)
{
    if (failed || !reply.isArray())
        return std::nullopt;
    Comments comments;
    for (const QJsonValue &element : reply.toArray()) {
        if (auto comment = JurvanAudioComment::fromDictionary(element))
            comments.append(std::move(comment));
    }
    // An empty array gives an empty list, which counts as an answered last page, not as a failure.
    return comments;
}

QString CommentListRules::destructiveTitle(const JurvanUser *user, const JurvanAudioComment &comment)
{
    if (!user)
        return {};
    if (user->role == 1)
        return DeleteTitle;
    if (user->role == 0)
        return comment.commentUserId == user->userId ? DeleteTitle : ReportTitle;
    return {};
}

CommentListRules::Filter CommentListRules::filterForRow(int row)
{
    switch (row) {
    case 1:
        return Filter::FromApp;
    case 2:
        return Filter::FromWeibo;
    default:
        return Filter::All;
    }
}

CommentListRules::CommentAction CommentListRules::actionForButton(int index, int destructiveIndex, int replyIndex,
                                                                  const QString &destructiveTitle)
{
    // Without the test for 0, a button index of -1 would match a sheet with no destructive button
    // and report the comment.
    if (destructiveIndex >= 0 && index == destructiveIndex)
        return destructiveTitle == DeleteTitle ? CommentAction::Delete : CommentAction::Report;
    if (index == replyIndex)
        return CommentAction::Reply;
    if (index == replyIndex + 1)
        return CommentAction::Copy;
    return CommentAction::None;
}
