/*
 * Turns the arguments of the content screens' calls into query parameters and hands them, with the
 * caller's completion, to the shared client, returning the operation it creates. Arguments that
 * may be nil are filtered first and fixed parameters are inserted afterwards, so the fixed ones
 * are sent in any case. Replies are not read or stored here. Closing and opening a trade run
 * through one helper.
 */
#include "Core/API/Feeds/JurvanSDLibraryContent.h"

#include "Core/API/FacadeBase/FacadeParameters.h"

using ContentArea = JurvanSDLibraryContent;

ContentArea::OperationPtr ContentArea::getStartupWithAppendingParameters(const QString &parts,
                                                                         CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("app/startup"),
                                       FacadeParameters::withoutNil({{QStringLiteral("p"), parts}}), std::move(completion));
}

ContentArea::OperationPtr ContentArea::getLatestAppCountsWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(
        QStringLiteral("app/counts"),
        {{QStringLiteral("user"), QStringLiteral("1")}, {QStringLiteral("contrib"), QStringLiteral("1")}},
        std::move(completion));
}

ContentArea::OperationPtr ContentArea::getBannerAdWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("ad"), {}, std::move(completion));
}

ContentArea::OperationPtr ContentArea::squareClickAdArticleId(const QString &articleId, const QString &imageId,
                                                              CompletionBlock completion)
{
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("articleId"), articleId}, {QStringLiteral("imageId"), imageId}});
    // Inserted after the filter, so the type is sent even when both ids are nil.
    parameters.insert(QStringLiteral("type"), QStringLiteral("ad"));
    // The one call here that uses the client's sent-once variant: it reports an event instead of
    // fetching content, so keep it apart from the ordinary requests.
    return client().GETOperationOfPathSentOnce(QStringLiteral("user/click"), parameters, std::move(completion));
}

ContentArea::OperationPtr ContentArea::searchArticlesWithKeyword(const QString &keyword, const QString &clipId,
                                                                 const QString &size, const QString &offset,
                                                                 CompletionBlock completion)
{
    // Size and offset travel as the caller's text, without a range check. A nil column id is
    // simply left out and does not stop the search.
    QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("keyword"), keyword},
                                                      {QStringLiteral("size"), size},
                                                      {QStringLiteral("offset"), offset},
                                                      {QStringLiteral("clipId"), clipId}});
    parameters.insert(QStringLiteral("full"), QStringLiteral("1"));
    return client().GETOperationOfPath(QStringLiteral("search/article"), parameters, std::move(completion));
}

ContentArea::OperationPtr ContentArea::getIssueWithItemId(const QString &itemId, CompletionBlock completion)
{
    // Only a null id is refused; an empty but non-null one is still sent. The completion is moved
    // in just one of the two branches, so it stays valid for whichever runs.
    if (itemId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("issue"), {{QStringLiteral("itemId"), itemId}},
                                       std::move(completion));
}

// Closing and opening differ only in the action word. A nil item id is not refused as in
// getIssueWithItemId: the parameter is dropped and the request still goes out.
ContentArea::OperationPtr ContentArea::changeTrade(const QString &action, const QString &itemId,
                                                   CompletionBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("itemId"), itemId}});
    // Not filtered for nil, because both callers pass a literal.
    parameters.insert(QStringLiteral("action"), action);
    return client().GETOperationOfPath(QStringLiteral("article/trade"), parameters, std::move(completion));
}

ContentArea::OperationPtr ContentArea::closeTradeWithItemId(const QString &itemId, CompletionBlock completion)
{
    return changeTrade(QStringLiteral("close"), itemId, std::move(completion));
}

ContentArea::OperationPtr ContentArea::openTradeWithItemId(const QString &itemId, CompletionBlock completion)
{
    return changeTrade(QStringLiteral("open"), itemId, std::move(completion));
}
