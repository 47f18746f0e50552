/*
 * Maps a status to the page's look: only Member gets the leaving set, and every other value falls
 * through to the joining one.
 */
#include "ViewControllers/Seller/Member/MemberStatusLook.h"

#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/Model/SkinPalette.h"

MemberStatusLook MemberStatusLook::forStatus(int status)
{
    if (status == MembershipReplies::Member)
        return {true, 55, QStringLiteral("退出会员"), SkinPalette::e, QStringLiteral("是否退出会员?"),
                QStringLiteral("退出"), true};
    return {false, 15, QStringLiteral("加入会员"), SkinPalette::d, QStringLiteral("是否加入会员"), QStringLiteral("加入"),
            false};
}
