#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <memory>

class JurvanArticle;

// The facade's first family: activation, view records, push device tokens, the upgrade event
// and the version check.
class JurvanSDLibraryAppEvents : public JurvanSDLibraryBase
{
public:
    // Both arguments are required.
    static OperationPtr activeSource(const QString &source, const QString &verify, ResultBlock result);

    // View records, sent without a block: the article's column kind ("c" in a column, else
    // "t"), column id and article id, and the product viewed with it, if any.
    static void userViewArticleAction(const JurvanArticle &article);
    static void userViewArticleAction(const JurvanArticle &article, const QString &productId);
    static void userViewProduct(const QString &productId, const JurvanArticle &article);

    // The push device token is required.
    static OperationPtr enableDeviceToken(const QString &token, ResultBlock result);
    static OperationPtr disableDeviceToken(const QString &token, ResultBlock result);
    static OperationPtr sendProviderDeviceToken(const QString &token, CompletionBlock completion);

    // Both versions are required.
    static OperationPtr upgradeAppFromVersion(const QString &fromVersion, const QString &toVersion,
                                              ResultBlock result);
    static OperationPtr getAppVersionWithCompletionBlock(CompletionBlock completion);

    // "c_<column id>_<article id>" or "t_...", as the view records name an article.
    static QString viewRecordId(const JurvanArticle &article);

private:
    static void sendViewRecord(const QString &path, const JurvanArticle &article, const QString &productId);
};
