#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanUser;

// The rows and paging of one people entry, without a screen, from the results of
// "discover/users" ("data", "next", or "error"). A first page that is not empty replaces the
// rows. A further page appends (show type 0, "下一页") or replaces the batch when it is not
// empty (show type 1, "换一批"); another show type leaves the rows alone. Paging ends at "-1" or
// a page without a cursor (CursorPaging).
class DiscoverPeopleRules
{
public:
    using Users = QList<std::shared_ptr<JurvanUser>>;

    enum class Outcome {
        Failed,       // "获取数据失败"
        Empty,        // a first page without people: "暂时没有数据"
        Reloaded,     // rows replaced or appended
        NewBatch,     // a new batch replaced the rows: shown from the top
        Unchanged,
    };

    static constexpr int kAppend = 0;
    static constexpr int kReplace = 1;

    explicit DiscoverPeopleRules(std::optional<double> showType = std::nullopt);

    // The footer's texts by show type: normal, pulling, loading.
    static QStringList footerTexts(std::optional<double> showType);

    const Users &users() const { return m_users; }
    int count() const { return int(m_users.size()); }
    std::shared_ptr<JurvanUser> userAt(int row) const;
    CursorPaging &paging() { return m_paging; }
    const CursorPaging &paging() const { return m_paging; }

    Outcome firstPageAnswered(const QVariantMap &result);
    Outcome nextPageAnswered(const QVariantMap &result);

private:
    static std::optional<Users> usersOf(const QVariantMap &result);
    void takeCursor(const QVariantMap &result);

    std::optional<double> m_showType;
    Users m_users;
    CursorPaging m_paging;
};
