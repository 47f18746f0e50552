#pragma once

#include "ViewControllers/Shared/CouponCells/JurvanCouponUserBaseTableViewCell.h"

#include <memory>

class JurvanShopMember;

// A member of a shop in the owner's list: avatar, name and "加入日期: " with the join day.
class JurvanFormMemberTableViewCell : public JurvanCouponUserBaseTableViewCell
{
    Q_OBJECT

public:
    static inline const QString AvatarPlaceholder = QStringLiteral("image_default_userHeader");
    static inline const QString JoinDateHint = QStringLiteral("加入日期: ");

    explicit JurvanFormMemberTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanShopMember> &member() const { return m_member; }
    // Nothing happens for the member already shown, so its avatar is not asked for again.
    void setMember(const std::shared_ptr<JurvanShopMember> &member);

private:
    void loadMemberAvatar(const QString &avatarId);

    std::shared_ptr<JurvanShopMember> m_member;
};
