/*
 * Turns page replies into changes of a user list and tells the caller what to redraw. Each reply
 * is first checked for users, then its cursor is taken, and only then are the rows touched, so a
 * failed reply changes neither rows nor cursor.
 */
#include "ViewControllers/Discover/DiscoverPeopleRules.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/Model/JurvanUser.h"

DiscoverPeopleRules::DiscoverPeopleRules(std::optional<double> showType) : m_showType(showType) {}

QStringList DiscoverPeopleRules::footerTexts(std::optional<double> showType)
{
    // A missing show type equals neither constant and falls through to the last return.
    if (showType == kAppend)
        return {QStringLiteral("下一页"), QStringLiteral("松开以加载下一页..."), QStringLiteral("正在加载...")};
    if (showType == kReplace)
        return {QStringLiteral("换一批"), QStringLiteral("松开以换取另一批..."), QStringLiteral("正在换取...")};
    return {QString(""), QString(""), QString("")};
}

std::shared_ptr<JurvanUser> DiscoverPeopleRules::userAt(int row) const
{
    return row >= 0 && row < m_users.size() ? m_users.at(row) : nullptr;
}

std::optional<DiscoverPeopleRules::Users> DiscoverPeopleRules::usersOf(const QVariantMap &result)
{
    const QVariant data = result.value(JurvanSDLibraryDiscover::DataKey);
    // The type must match exactly: a list of any other element type counts as a failure.
    if (result.contains(JurvanSDLibraryDiscover::ErrorKey) || data.metaType() != QMetaType::fromType<Users>())
        return std::nullopt;
    return data.value<Users>();
}

void DiscoverPeopleRules::takeCursor(const QVariantMap &result)
{
    m_paging.takeCursor(result.value(JurvanSDLibraryDiscover::NextKey).toString());
}

DiscoverPeopleRules::Outcome DiscoverPeopleRules::firstPageAnswered(const QVariantMap &result)
{
    // Paging reopens even if this reply then fails, so an earlier end of the list does not
    // persist.
    m_paging.reopen();
    const std::optional<Users> page = usersOf(result);
    if (!page)
        return Outcome::Failed;
    takeCursor(result);
    // The rows already held stay when the first page is empty.
    if (page->isEmpty())
        return Outcome::Empty;
    m_users = *page;
    return Outcome::Reloaded;
}

DiscoverPeopleRules::Outcome DiscoverPeopleRules::nextPageAnswered(const QVariantMap &result)
{
    const std::optional<Users> page = usersOf(result);
    if (!page)
        return Outcome::Failed;
    // The cursor advances even where the rows then stay as they are, so an empty batch can still
    // end paging.
    takeCursor(result);
    if (m_showType == kAppend) {
        m_users.append(*page);
        return Outcome::Reloaded;
    }
    if (m_showType == kReplace && !page->isEmpty()) {
        m_users = *page;
        return Outcome::NewBatch;
    }
    return Outcome::Unchanged;
}
