#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The square tab's and the content screens' small calls: a start-up call with chosen parts, the
// latest new-content counts, the banner advertisement and its clicks, article search, an image
// album issue, and closing or reopening a trade post. Replies go to the caller unchanged.
class JurvanSDLibraryContent : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryContent() = delete;

    // "p" lists the start-up parts wanted ("hl;counts;navi").
    static OperationPtr getStartupWithAppendingParameters(const QString &parts, CompletionBlock completion);
    static OperationPtr getLatestAppCountsWithCompletionBlock(CompletionBlock completion);
    static OperationPtr getBannerAdWithCompletionBlock(CompletionBlock completion);
    static OperationPtr squareClickAdArticleId(const QString &articleId, const QString &imageId,
                                               CompletionBlock completion);
    static OperationPtr searchArticlesWithKeyword(const QString &keyword, const QString &clipId, const QString &size,
                                                  const QString &offset, CompletionBlock completion);
    // The item id is required.
    static OperationPtr getIssueWithItemId(const QString &itemId, CompletionBlock completion);
    static OperationPtr closeTradeWithItemId(const QString &itemId, CompletionBlock completion);
    static OperationPtr openTradeWithItemId(const QString &itemId, CompletionBlock completion);

private:
    static OperationPtr changeTrade(const QString &action, const QString &itemId, CompletionBlock completion);
};
