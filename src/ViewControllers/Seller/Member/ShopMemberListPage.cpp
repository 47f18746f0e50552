/*
 * Both public calls go through take(), which returns before touching anything when the page is
 * absent, and clears the old rows only for a first page.
 */
#include "ViewControllers/Seller/Member/ShopMemberListPage.h"

#include "Core/Model/JurvanShopMember.h"

bool ShopMemberListPage::takeFirstPage(const std::optional<MembershipReplies::MemberPage> &page)
{
    return take(page, true);
}

bool ShopMemberListPage::takeFurtherPage(const std::optional<MembershipReplies::MemberPage> &page)
{
    return take(page, false);
}

std::shared_ptr<JurvanShopMember> ShopMemberListPage::memberAt(qsizetype index) const
{
    return index >= 0 && index < m_members.size() ? m_members.at(index) : nullptr;
}

bool ShopMemberListPage::take(const std::optional<MembershipReplies::MemberPage> &page, bool replaces)
{
    if (!page)
        return false;
    if (replaces) {
        m_members.clear();
        m_paging.reopen();
    }
    m_members.append(page->records);
    m_paging.takeCursor(page->next);
    // Counted after the append: 20 rows held plus 10 received without a total give 30.
    m_total = page->total.value_or(m_members.size());
    return true;
}
