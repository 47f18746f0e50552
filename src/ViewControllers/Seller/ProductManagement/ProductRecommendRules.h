#pragma once

#include "Core/API/Catalog/ProductRecommendReply.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>

// What the recommendation screen decides without its views: the length counter, the checks
// before sending and the meaning of the server's answer. Lengths count UTF-16 units, as the
// server counts them.
class ProductRecommendRules
{
public:
    static constexpr qsizetype kMaxLength = 200;
    static inline const QString EmptyReasonText = QStringLiteral("请填写推荐理由");
    static inline const QString TooLongText = QStringLiteral("推荐理由不能超过200字");
    static inline const QString FailedText = QStringLiteral("推荐提交失败");
    static inline const QString RepeatedTitle = QStringLiteral("7天内不能重复推荐");

    ProductRecommendRules() = delete;

    static QString counterText(const QString &reason);
    static QColor counterColor(const QString &reason);

    // The alert to show instead of sending; nullopt when the reason may go.
    static std::optional<QString> refusalOf(const QString &reason);

    using Outcome = ProductRecommendReply::Outcome;
    struct Answer
    {
        Outcome outcome = Outcome::Failed;
        // Repeated: the alert's message with the last time; Failed: the toast.
        QString text;
    };
    static Answer answerOf(const ProductRecommendReply &reply);

private:
    static QString lastTimeMessage(const std::optional<QDateTime> &time);
};
