/*
 * Builds the parameters for reports about the app's use, its device token and its version, and
 * hands them to the shared client. Requests with required arguments test them for null first; a
 * missing one sends the block to refuseMissingArgument() and nothing to the server. Article and
 * product views share sendViewRecord(), which returns no operation and reports no result to the
 * caller.
 */
#include "Core/API/Community/JurvanSDLibraryAppEvents.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

JurvanSDLibraryAppEvents::OperationPtr JurvanSDLibraryAppEvents::activeSource(const QString &source,
                                                                              const QString &verify,
                                                                              ResultBlock result)
{
    // Only null counts as missing. An empty but non-null text passes this test and is sent as it
    // is.
    if (source.isNull() || verify.isNull())
        return refuseMissingArgument(std::move(result));
    return client().POSTOperationOfPathWithResultBlock(
        QStringLiteral("active"), {{QStringLiteral("source"), source}, {QStringLiteral("verify"), verify}},
        std::move(result));
}

// Joins a prefix, the clip id and the article id: an article in clip 7 with id 42 gives "c_7_42".
// The flag chooses only the prefix; the clip id is taken whenever a clip is set, so the same
// article with the flag off gives "t_7_42".
QString JurvanSDLibraryAppEvents::viewRecordId(const JurvanArticle &article)
{
    // One arg() call fills the three places together, so a percent sign with a digit inside an id
    // is not taken for a placeholder.
    return QStringLiteral("%1_%2_%3")
        .arg(article.isInClip ? QStringLiteral("c") : QStringLiteral("t"),
             JVSDUtilities::orNilText(article.clip ? article.clip->clipId : QString()),
             JVSDUtilities::orNilText(article.articleId));
}

void JurvanSDLibraryAppEvents::userViewArticleAction(const JurvanArticle &article)
{
    // The null product id stands for a view without a product, and sendViewRecord() passes it
    // through withoutNil().
    userViewArticleAction(article, QString());
}

void JurvanSDLibraryAppEvents::userViewArticleAction(const JurvanArticle &article, const QString &productId)
{
    sendViewRecord(QStringLiteral("article/view"), article, productId);
}

// The arguments stand in the reverse order of userViewArticleAction(). Both send the same two
// parameters, so the path alone tells the server which kind of view it was.
void JurvanSDLibraryAppEvents::userViewProduct(const QString &productId, const JurvanArticle &article)
{
    sendViewRecord(QStringLiteral("product/view"), article, productId);
}

void JurvanSDLibraryAppEvents::sendViewRecord(const QString &path, const JurvanArticle &article,
                                              const QString &productId)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("id"), viewRecordId(article)},
                                                                 {QStringLiteral("productId"), productId}});
    // The completion is empty and the returned operation is dropped, so the caller can neither
    // cancel the report nor learn that it failed.
    client().POSTOperationOfPath(path, parameters, {});
}

JurvanSDLibraryAppEvents::OperationPtr JurvanSDLibraryAppEvents::enableDeviceToken(const QString &token,
                                                                                   ResultBlock result)
{
    if (token.isNull())
        return refuseMissingArgument(std::move(result));
    // Enabling and disabling send the same single parameter and differ only in the path; a change
    // to the parameter's name belongs in both.
    return client().POSTOperationOfPathWithResultBlock(QStringLiteral("token/enable"),
                                                       {{QStringLiteral("token"), token}}, std::move(result));
}

JurvanSDLibraryAppEvents::OperationPtr JurvanSDLibraryAppEvents::disableDeviceToken(const QString &token,
                                                                                    ResultBlock result)
{
    if (token.isNull())
        return refuseMissingArgument(std::move(result));
    return client().POSTOperationOfPathWithResultBlock(QStringLiteral("token/disable"),
                                                       {{QStringLiteral("token"), token}}, std::move(result));
}

// Takes a CompletionBlock and the plain POST call, unlike the enable and disable requests with
// their ResultBlock, so the blocks are not interchangeable between them.
JurvanSDLibraryAppEvents::OperationPtr JurvanSDLibraryAppEvents::sendProviderDeviceToken(const QString &token,
                                                                                         CompletionBlock completion)
{
    if (token.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().POSTOperationOfPath(QStringLiteral("token"), {{QStringLiteral("token"), token}},
                                        std::move(completion));
}

JurvanSDLibraryAppEvents::OperationPtr JurvanSDLibraryAppEvents::upgradeAppFromVersion(const QString &fromVersion,
                                                                                       const QString &toVersion,
                                                                                       ResultBlock result)
{
    // Both versions are required: an upgrade with one end unknown is refused, not reported in
    // part.
    if (fromVersion.isNull() || toVersion.isNull())
        return refuseMissingArgument(std::move(result));
    return client().POSTOperationOfPathWithResultBlock(
        QStringLiteral("event"),
        {{QStringLiteral("fromAppVersion"), fromVersion}, {QStringLiteral("toAppVersion"), toVersion}},
        std::move(result));
}

JurvanSDLibraryAppEvents::OperationPtr JurvanSDLibraryAppEvents::getAppVersionWithCompletionBlock(
    CompletionBlock completion)
{
    QVariantMap parameters;
    // The app id is not tested for null as the arguments above are, so this request goes out
    // whatever the context holds and has no refusal path.
    NSMutableDictionaryUtility::safeSetObject(parameters, WelmClientContext::current()->appId(), QStringLiteral("app"));
    // A fixed text, not derived from the platform the program runs on: the version asked for is
    // that of the client with this name.
    parameters.insert(QStringLiteral("client"), QStringLiteral("iphone"));
    return client().GETOperationOfPath(QStringLiteral("version"), parameters, std::move(completion));
}
