/*
 * Sends a reader's report of an article or one of its items and reduces the reply to a single yes
 * or no for the caller.
 */
#include "ViewControllers/ArticleDetail/ArticleReport.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"

#include <QJsonObject>
#include <QPointer>

void ArticleReport::report(const QString &articleId, const QString &itemId, QObject *context, Completion completion)
{
    JurvanSDLibraryEntityComments::informArticleId(
        articleId, itemId,
        [page = QPointer<QObject>(context), completion = std::move(completion)](
            const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // The completion is dropped when the context object is gone by the time the reply
            // arrives. A transport error counts as failure whatever the reply holds.
            if (page && completion)
                completion(!error && isAccepted(reply));
        });
}

// A reply that is no object turns into an empty dictionary and fails, as does {}, which has
// neither key.
bool ArticleReport::isAccepted(const QJsonValue &reply)
{
    const QJsonObject dictionary = reply.toObject();
    const bool answered = dictionary.contains(QStringLiteral("result")) || dictionary.contains(QStringLiteral("code"));
    return reply.isObject() && answered && !JurvanServiceRefusal::isRefusal(reply);
}
