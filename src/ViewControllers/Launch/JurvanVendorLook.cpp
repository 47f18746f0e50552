#include "ViewControllers/Launch/JurvanVendorLook.h"

JurvanVendorLook JurvanVendorLook::forVendorId(qint32 vendorId)
{
    switch (vendorId) {
    case 11:
        return {QStringLiteral("新浪微博登录"), QStringLiteral("icon_login_sina"), QString(), QColor(215, 105, 43), QColor(221, 118, 51)};
    case 12:
        return {QStringLiteral("腾讯微博登录"), QStringLiteral("icon_login_tencentweibo"), QString(), QColor(71, 180, 154),
                QColor(82, 190, 166)};
    case 13:
        return {QStringLiteral("豆瓣登录"), QString(), QStringLiteral("豆"), QColor(45, 139, 65), QColor(56, 153, 76)};
    case 14:
        return {QStringLiteral("人人网登录"), QStringLiteral("icon_login_renren"), QString(), QColor(63, 100, 172), QColor(73, 113, 182)};
    case 15:
        return {QStringLiteral("QQ登录"), QStringLiteral("icon_login_qq"), QString(), QColor(46, 106, 145), QColor(55, 119, 157)};
    case 16:
        return {QStringLiteral("微信登录"), QStringLiteral("icon_login_wechat"), QString(), QColor(94, 155, 22), QColor(106, 167, 27)};
    default:
        return {};
    }
}
