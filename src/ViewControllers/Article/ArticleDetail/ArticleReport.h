#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>

// Reporting an article: accepted only when the server's reply says so ("result", or else
// "code", 0), never for a refusal or a failed request. The answer is dropped when the context is
// gone. GUI thread.
class ArticleReport
{
public:
    using Completion = std::function<void(bool accepted)>;

    // What the pages say while the report goes and when it was accepted (a refusal says the
    // like's "操作失败，请稍后重试").
    static inline const QString ReportingText = QStringLiteral("正在举报...");
    static inline const QString ReportedText = QStringLiteral("举报成功");

    ArticleReport() = delete;

    static void report(const QString &articleId, const QString &itemId, QObject *context, Completion completion);
    static bool isAccepted(const QJsonValue &reply);
};
