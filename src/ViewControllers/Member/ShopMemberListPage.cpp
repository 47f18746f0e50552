#include "ViewControllers/Member/ShopMemberListPage.h"

#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/RecordReader.h"

bool ShopMemberListPage::takeFirstPage(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    return take(reply, error, true);
}

bool ShopMemberListPage::takeFurtherPage(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    return take(reply, error, false);
}

std::shared_ptr<JurvanShopMember> ShopMemberListPage::memberAt(qsizetype index) const
{
    return index >= 0 && index < m_members.size() ? m_members.at(index) : nullptr;
}

bool ShopMemberListPage::take(const QJsonValue &reply, const std::optional<pf::Error> &error, bool replaces)
{
    if (!MembershipReplies::isAccepted(reply, error))
        return false;
    if (replaces) {
        m_members.clear();
        m_paging.reopen();
    }
    m_members.append(RecordLists::listWithArray<JurvanShopMember>(reply[QStringLiteral("items")]).value_or(Members()));
    m_paging.takeCursorOf(reply);
    bool counted = false;
    const qint64 total = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("total")]).toLongLong(&counted);
    m_total = counted && total >= 0 ? total : m_members.size();
    return true;
}
