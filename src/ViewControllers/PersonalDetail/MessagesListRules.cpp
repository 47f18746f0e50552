/*
 * Holds the rows and paging of one list as plain state driven from outside: take nextPageArgument,
 * send the request, feed the result to firstPageAnswered or nextPageAnswered, then act on the
 * Outcome. The kind fixed at construction decides which record class is accepted, how the next
 * page is named and whether a failure is reported. Rows are stored under a common pointer type and
 * cast back when read, so a row of another class reads as null. A request type that names no kind
 * leaves the object inert: answers are ignored and no page is asked for.
 */
#include "ViewControllers/PersonalDetail/MessagesListRules.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"

#include <cmath>

namespace {

using Rules = MessagesListRules;

// The facade hands a typed list; anything else under "data" is no list of this kind.
template <class T> std::optional<Rules::Rows> recordsIn(const QVariant &data)
{
    using List = QList<std::shared_ptr<T>>;
    // The stored type must match exactly; a list of another record class counts as a failed page,
    // while an empty list of the right class is a valid page with no rows.
    if (data.metaType() != QMetaType::fromType<List>())
        return std::nullopt;
    Rules::Rows rows;
    for (const auto &record : data.value<List>()) {
        // Null records are dropped here, so a stored row always points at a record.
        if (record)
            rows.append(record);
    }
    return rows;
}

template <class T> std::shared_ptr<T> recordAt(const Rules::Rows &rows, int row)
{
    // The lower bound matters too: lastActivity passes -1 when the list is empty.
    return row >= 0 && row < rows.size() ? std::dynamic_pointer_cast<T>(rows.at(row)) : nullptr;
}

} // namespace

std::optional<Rules::Kind> Rules::kindOf(int requestType, Owner owner)
{
    // Another user's numbers are mapped by hand: 0 gives LikedArticles (value 2), 1 gives
    // MyComments (value 3), and 2 gives nothing, although 2 is valid for the signed-in user.
    if (owner == Owner::OtherUser) {
        if (requestType == 0)
            return Kind::LikedArticles;
        return requestType == 1 ? std::optional(Kind::MyComments) : std::nullopt;
    }
    // Checked before the cast, which would otherwise yield a Kind with no enumerator. The test
    // relies on the enumerators running from 2 to 5 without a gap.
    if (requestType < int(Kind::LikedArticles) || requestType > int(Kind::BlockList))
        return std::nullopt;
    return Kind(requestType);
}

QString Rules::reuseIdentifier(RowKind kind, Owner owner)
{
    const bool mine = owner == Owner::SignedInUser;
    switch (kind) {
    case RowKind::LikedArticle:
        return mine ? QStringLiteral("CellIdentifierCommented") : QStringLiteral("CellIdentifierLiked");
    case RowKind::MyComment:
        return mine ? QStringLiteral("CellIdentifierLiked") : QStringLiteral("CellIdentifierCommented");
    case RowKind::ActivityLike:
        return QStringLiteral("CellIdentifierActivity");
    case RowKind::BlockedUser:
        return QStringLiteral("CellIdentifierBlockList");
    case RowKind::ActivityReply:
    case RowKind::ActivityComment:
    case RowKind::None:
        break;
    }
    return QStringLiteral("CellIdentifier");
}

QString Rules::pageAfter(qsizetype rows)
{
    // Rounds up: 20 rows give "1", 21 give "2", and no rows give "0".
    return QString::number(qint64(std::ceil(float(rows) / float(kPageSize))));
}

Rules::MessagesListRules(int requestType, Owner owner) : m_owner(owner), m_kind(kindOf(requestType, owner)) {}

QString Rules::nextPageArgument() const
{
    if (m_paging.isNoMore() || !m_kind)
        return {};
    switch (*m_kind) {
    case Kind::LikedArticles:
        return QStringLiteral("");
    case Kind::MyComments:
        return pageAfter(m_rows.size());
    case Kind::ForumActivity: {
        const auto last = lastActivity();
        // The last row's id serves as the cursor, so an empty list or a last activity without an
        // id yields null.
        return last && !last->activityId.isEmpty() ? last->activityId : QString();
    }
    case Kind::BlockList:
        return m_paging.next();
    }
    return {};
}

bool Rules::hasError(const QVariantMap &result)
{
    return result.contains(JurvanSDLibraryBase::ErrorKey);
}

std::optional<Rules::Rows> Rules::rowsOf(const QVariantMap &result) const
{
    const QVariant data = result.value(JurvanSDLibraryBase::DataKey);
    // Both callers return early when there is no kind, so the fallback value is never the one that
    // decides.
    switch (m_kind.value_or(Kind::LikedArticles)) {
    case Kind::LikedArticles:
        return recordsIn<JurvanArticle>(data);
    case Kind::MyComments:
        return recordsIn<JurvanAudioComment>(data);
    case Kind::ForumActivity:
        return recordsIn<JurvanActivity>(data);
    case Kind::BlockList:
        return recordsIn<JurvanUser>(data);
    }
    return std::nullopt;
}

Rules::Outcome Rules::firstPageAnswered(const QVariantMap &result)
{
    if (!m_kind)
        return {};
    const bool blockList = m_kind == Kind::BlockList;
    if (hasError(result))
        return {false, blockList};
    // Read into a local first, so that a result of the wrong type leaves the current rows
    // untouched.
    std::optional<Rows> rows = rowsOf(result);
    if (!rows)
        return {false, blockList};
    m_rows = std::move(*rows);
    // Reopened before the cursor or the page size is looked at, because either may end the list
    // again; reopening afterwards would undo that. For the other kinds 19 rows end the list and 20
    // keep it open.
    m_paging.reopen();
    // A missing cursor ends the block list as "-1" does: asking without one would repeat page one.
    if (blockList)
        m_paging.takeCursor(result.value(JurvanSDLibraryBase::NextKey).toString());
    else if (m_rows.size() < kPageSize)
        m_paging.close();
    return {true, false};
}

Rules::Outcome Rules::nextPageAnswered(const QVariantMap &result)
{
    if (!m_kind)
        return {};
    const bool blockList = m_kind == Kind::BlockList;
    if (hasError(result))
        return {false, blockList};
    std::optional<Rows> rows = rowsOf(result);
    if (!rows)
        return {false, blockList};
    // Taken before the empty check, so an empty block list page still moves the cursor. That list
    // ends by its cursor alone, the others by an empty page.
    if (blockList)
        m_paging.takeCursor(result.value(JurvanSDLibraryBase::NextKey).toString());
    if (rows->isEmpty()) {
        if (!blockList)
            m_paging.close();
        return {};
    }
    // A short further page does not end the list: with 20 comments plus 5 more, the next request
    // asks for page "2", and only an empty answer closes it.
    m_rows.append(*rows);
    return {true, false};
}

std::shared_ptr<JurvanArticle> Rules::articleAt(int row) const
{
    return recordAt<JurvanArticle>(m_rows, row);
}

std::shared_ptr<JurvanAudioComment> Rules::commentAt(int row) const
{
    return recordAt<JurvanAudioComment>(m_rows, row);
}

std::shared_ptr<JurvanActivity> Rules::activityAt(int row) const
{
    return recordAt<JurvanActivity>(m_rows, row);
}

std::shared_ptr<JurvanUser> Rules::userAt(int row) const
{
    return recordAt<JurvanUser>(m_rows, row);
}

std::shared_ptr<JurvanActivity> Rules::lastActivity() const
{
    return activityAt(count() - 1);
}

Rules::RowKind Rules::rowKind(int row) const
{
    if (!m_kind)
        return RowKind::None;
    switch (*m_kind) {
    case Kind::LikedArticles:
        return articleAt(row) ? RowKind::LikedArticle : RowKind::None;
    case Kind::MyComments:
        return commentAt(row) ? RowKind::MyComment : RowKind::None;
    case Kind::BlockList:
        return userAt(row) ? RowKind::BlockedUser : RowKind::None;
    // Activities need a second look at their type, so this case leaves the switch for the code
    // below.
    case Kind::ForumActivity:
        break;
    }
    const auto activity = activityAt(row);
    if (!activity)
        return RowKind::None;
    // A missing type becomes -1, which matches neither constant, so the row is treated as a
    // comment, like any type other than 4 and 14.
    const qint64 type = activity->type ? JsonNumber::toInt64(*activity->type) : -1;
    if (type == kLikeActivityType)
        return RowKind::ActivityLike;
    return type == kReplyActivityType ? RowKind::ActivityReply : RowKind::ActivityComment;
}

Rules::TapAction Rules::tapAction(int row) const
{
    // Going through rowKind means a row out of range, or one holding an unexpected class, does
    // nothing when tapped.
    switch (rowKind(row)) {
    case RowKind::LikedArticle:
        return m_owner == Owner::SignedInUser ? TapAction::OpenArticle : TapAction::OpenArticleRecord;
    case RowKind::MyComment:
        return TapAction::OpenCommentedArticle;
    case RowKind::ActivityLike:
        return TapAction::OpenPost;
    case RowKind::ActivityReply:
    case RowKind::ActivityComment:
        return TapAction::ShowMenu;
    case RowKind::BlockedUser:
    case RowKind::None:
        break;
    }
    return TapAction::Nothing;
}
