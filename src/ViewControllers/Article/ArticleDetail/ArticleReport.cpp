/*
 * Sends the report of an article and boils the server's reply down to one yes or no for the page.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleReport.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"

#include <QPointer>

void ArticleReport::report(const QString &articleId, const QString &itemId, QObject *context, Completion completion)
{
    JurvanSDLibraryEntityComments::informArticleId(
        articleId, itemId,
        [page = QPointer<QObject>(context), completion = std::move(completion)](
            const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // The QPointer is null once the page is destroyed, and an empty completion is skipped.
            // An error makes the answer false without a look at the reply.
            if (page && completion)
                completion(!error && isAccepted(reply));
        });
}

bool ArticleReport::isAccepted(const QJsonValue &reply)
{
    return JurvanServiceRefusal::isAcceptance(reply);
}
