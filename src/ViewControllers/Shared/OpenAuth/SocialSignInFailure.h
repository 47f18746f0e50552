#pragma once

#include <QString>
#include <QVariantMap>

// The words a failed or cancelled social sign-in shows, by vendor: the server's "message", else
// "授权失败"; a cancelled microblog sign-in "取消授权" whatever it carried; a failed QQ sign-in the
// error message of its response, when it has one.
class SocialSignInFailure
{
public:
    enum class Vendor { SinaWeibo, QQ, WeChat };

    static inline const QString FailedText = QStringLiteral("授权失败");
    static inline const QString CancelledText = QStringLiteral("取消授权");
    static inline const QString SinaWeiboDataKey = QStringLiteral("AppDelegateSinaWeiboDataKey");
    static inline const QString TencentResponseKey = QStringLiteral("AppDelegateTencentAPIResponseDataKey");

    SocialSignInFailure() = delete;

    static QString text(Vendor vendor, const QVariantMap &result);
};
