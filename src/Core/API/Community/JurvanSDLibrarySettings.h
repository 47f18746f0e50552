#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>

// Calls that serve the whole application: the article style sheet kept in Documents, the user's
// server-side settings (held as JurvanAppStatus::userSettings), the click and splash records the
// server counts, the removal of one's own comments and posts, and the message centre's list.
// GUI thread only.
class JurvanSDLibrarySettings : public JurvanSDLibraryBase
{
public:
    static inline const QString CssFileName = QStringLiteral("article.css");

    JurvanSDLibrarySettings() = delete;

    // "article.css" in Documents; the article pages link it when it exists.
    static QString getCssPath();
    // Writes the "article" text of the start-up reply's "css" part to the style sheet; an empty
    // or missing text leaves the file as it is. The file is replaced whole, off the GUI thread, in
    // call order with the other style-sheet writes.
    static void saveCss(const QJsonValue &css);
    // Fetches the style sheet and writes it as saveCss does; a refused reply ("result" or "code"
    // other than 0) or one without a text leaves the file alone. Nobody is called back.
    static void downloadCSS();

    // Success ("code" 0) makes the sent dictionary the held settings and answers an empty
    // dictionary; otherwise "error" is "Save user settings error!" and the settings stay.
    static void saveUserSettings(const QJsonObject &settings, LegacyCompletion completion);
    // "data" is the reply; only a dictionary that is not refused ("result" or "code" other than
    // 0) becomes the held settings, otherwise "error" is "Get user settings error!".
    static void getUserSettingsWithCompletionBlock(LegacyCompletion completion);

    // "type" and "num" when given, then every entry of params (which win over them).
    static OperationPtr userClickWithType(const QString &type, const QString &num, const QVariantMap &params,
                                          CompletionBlock completion);
    static void recordTelClicked(const QString &tel, const QVariantMap &params);
    static void recordHyperLinkClicked(const QString &url, const QVariantMap &params);
    // The splash picture's image id is required; nothing is reported.
    static OperationPtr recordSplashShow(const QString &imageId);

    // The id is required.
    static OperationPtr removeCommentWithId(const QString &commentId, CompletionBlock completion);
    static OperationPtr removeArticleWithId(const QString &articleId, CompletionBlock completion);

    // Both texts are required.
    static OperationPtr getMessagesWithType(const QString &type, const QString &offset, CompletionBlock completion);
    // "offset" and "size" are sent only when above 0.
    static OperationPtr getMessagesWithType(qint32 type, qint32 offset, qint32 size, CompletionBlock completion);

private:
    static void writeCssText(const QString &text);
    // A GET that changes the server, sent once.
    static OperationPtr changeWithRequiredId(const QString &path, const QString &key, const QString &id,
                                          CompletionBlock completion);
};
