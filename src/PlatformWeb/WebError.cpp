#include "PlatformWeb/WebError.h"

namespace pf {

Error WebError::make(Code code, const QString &reason)
{
    QString description;
    switch (code) {
    case UnsupportedScheme:
        description = QStringLiteral("不支持的 URL");
        break;
    case LoadFailed:
        description = QStringLiteral("未能载入网页");
        break;
    case Cancelled:
        description = QStringLiteral("已取消");
        break;
    case DocumentTooLarge:
        description = QStringLiteral("网页过大，无法显示");
        break;
    }
    return Error::withDescription(Domain, code, description, reason);
}

} // namespace pf
