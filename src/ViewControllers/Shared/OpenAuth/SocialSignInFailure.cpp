/*
 * Picks the words for a failed sign-in: a general text is settled first, then the vendor's case
 * may replace it.
 */
#include "ViewControllers/Shared/OpenAuth/SocialSignInFailure.h"

#include "Vendors/QQ/QQApiObjects.h"

QString SocialSignInFailure::text(Vendor vendor, const QVariantMap &result)
{
    const QVariant message = result.value(QStringLiteral("message"));
    // Text and values convertible to a number are accepted, so 403 shows as "403"; a map or a
    // missing message falls back to FailedText.
    QString words = message.typeId() == QMetaType::QString || message.canConvert<double>() ? message.toString() : QString();
    if (words.isEmpty())
        words = FailedText;
    switch (vendor) {
    case Vendor::SinaWeibo:
        if (result.value(QStringLiteral("cancel")).toBool())
            words = CancelledText;
        break;
    case Vendor::QQ:
        if (result.value(TencentResponseKey).metaType() == QMetaType::fromType<QQApiResponse>()) {
            const QString errorMsg = result.value(TencentResponseKey).value<QQApiResponse>().errorMsg;
            if (!errorMsg.isEmpty())
                words = errorMsg;
        }
        break;
    case Vendor::WeChat:
        break;
    }
    return words;
}
