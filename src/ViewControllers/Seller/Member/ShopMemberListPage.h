#pragma once

#include "Core/API/Commerce/MembershipReplies.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanShopMember;

// The members of a shop as its owner pages through them: the members so far, the count the
// header shows and the cursor. A failed or refused page changes nothing, so the rows on screen
// stay; an accepted first page replaces the list, a further one appends to it.
class ShopMemberListPage
{
public:
    using Members = QList<std::shared_ptr<JurvanShopMember>>;

    static inline const QString HeaderFormat = QStringLiteral("你当前共有%1位会员");

    // Each answers whether a page was taken (none for a failed or refused reply).
    bool takeFirstPage(const std::optional<MembershipReplies::MemberPage> &page);
    bool takeFurtherPage(const std::optional<MembershipReplies::MemberPage> &page);

    const Members &members() const { return m_members; }
    std::shared_ptr<JurvanShopMember> memberAt(qsizetype index) const;
    // The server's "total" when it gives one of 0 or more, else the members received.
    qint64 total() const { return m_total; }
    QString headerTitle() const { return HeaderFormat.arg(m_total); }
    CursorPaging &paging() { return m_paging; }
    const CursorPaging &paging() const { return m_paging; }

private:
    bool take(const std::optional<MembershipReplies::MemberPage> &page, bool replaces);

    Members m_members;
    qint64 m_total = 0;
    CursorPaging m_paging;
};
