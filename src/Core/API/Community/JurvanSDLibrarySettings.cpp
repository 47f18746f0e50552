/*
 * Sends the application-wide settings, click, removal and message requests, and keeps two results
 * on the device side. Style-sheet text from either source goes through one writer, which queues
 * the file write. Settings calls use the legacy form, whose converter lambda fills the result
 * dictionary and updates JurvanAppStatus::userSettings on success. The other calls pass the reply
 * straight to the completion block.
 */
#include "Core/API/Community/JurvanSDLibrarySettings.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QDir>

namespace {

using SettingsArea = JurvanSDLibrarySettings;

// A value that is not a dictionary yields an undefined "article", so callers need no type check
// before asking for the text.
QString cssTextOf(const QJsonValue &dictionary)
{
    return JurvanAPIUtil::stringOrNilOfData(dictionary[QStringLiteral("article")]);
}

// Only a dictionary that the server did not refuse carries the style sheet or the settings.
bool isRefused(const QJsonValue &reply)
{
    return !reply.isObject() || JurvanServiceRefusal::isRefusal(reply);
}

} // namespace

QString SettingsArea::getCssPath()
{
    return QDir(pf::AppFolders::documentsPath()).filePath(CssFileName);
}

void SettingsArea::writeCssText(const QString &text)
{
    // Covers both a null and an empty text, so a reply without a style sheet cannot blank the one
    // already stored.
    if (text.isEmpty())
        return;
    // The path and the UTF-8 bytes are worked out before queueing and captured by value, so the
    // block does not depend on the caller's text still existing.
    ioQueue().async([path = getCssPath(), bytes = text.toUtf8()] { pf::AtomicFile::write(path, bytes); });
}

void SettingsArea::saveCss(const QJsonValue &css)
{
    writeCssText(cssTextOf(css));
}

void SettingsArea::downloadCSS()
{
    // The converter does the whole job and leaves the result dictionary untouched; the completion
    // is empty because nobody waits for the download.
    legacyGET(QStringLiteral("css"), {{QStringLiteral("appId"), WelmAppInfoManager::defaultManager().appId()}},
              [](const QJsonValue &reply, QVariantMap &) {
                  if (!isRefused(reply))
                      writeCssText(cssTextOf(reply));
              },
              {});
}

void SettingsArea::saveUserSettings(const QJsonObject &settings, LegacyCompletion completion)
{
    // The dictionary is captured by value because the reply arrives after this method has
    // returned.
    legacyPOST(
        QStringLiteral("user/saveSetting"), settings.toVariantMap(),
        [settings](const QJsonValue &reply, QVariantMap &result) {
            // The held settings are replaced by what was sent, not by anything in the reply, and
            // not merged with the earlier ones. They change only after the server accepts, so a
            // rejected save leaves the old values in use.
            if (JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
                JurvanAppStatus::sharedInstance().userSettings = settings;
            else
                result.insert(ErrorKey,
                              unsucceedErrorValue(QStringLiteral("Save user settings error!")));
        },
        std::move(completion));
}

void SettingsArea::getUserSettingsWithCompletionBlock(LegacyCompletion completion)
{
    legacyGET(
        QStringLiteral("user/setting"), {},
        [](const QJsonValue &reply, QVariantMap &result) {
            // The reply is inserted before the check, so a refused one reaches the caller as
            // "data" together with "error".
            result.insert(DataKey, QVariant(reply));
            if (isRefused(reply))
                result.insert(ErrorKey,
                              unsucceedErrorValue(QStringLiteral("Get user settings error!")));
            else
                JurvanAppStatus::sharedInstance().userSettings = reply.toObject();
        },
        std::move(completion));
}

SettingsArea::OperationPtr SettingsArea::userClickWithType(const QString &type, const QString &num,
                                                           const QVariantMap &params, CompletionBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("type"), type}, {QStringLiteral("num"), num}});
    // Inserted last so that the caller's entries replace equal keys: type "tel" with params
    // {"type": "fax"} sends "fax".
    parameters.insert(params);
    return client().POSTOperationOfPath(QStringLiteral("user/click"), parameters, std::move(completion));
}

void SettingsArea::recordTelClicked(const QString &tel, const QVariantMap &params)
{
    userClickWithType(QStringLiteral("tel"), tel, params, {});
}

void SettingsArea::recordHyperLinkClicked(const QString &url, const QVariantMap &params)
{
    userClickWithType(QStringLiteral("url"), url, params, {});
}

SettingsArea::OperationPtr SettingsArea::recordSplashShow(const QString &imageId)
{
    // Without an id there is no request and no operation to return. Only a null text stops here;
    // an empty one is sent.
    if (imageId.isNull())
        return nullptr;
    return client().POST(QStringLiteral("user/show"),
                         {{QStringLiteral("type"), QStringLiteral("splash")}, {QStringLiteral("id"), imageId}}, {}, {});
}

SettingsArea::OperationPtr SettingsArea::changeWithRequiredId(const QString &path, const QString &key, const QString &id,
                                                           CompletionBlock completion)
{
    // A null id is answered through the completion without a request. An empty but non-null id
    // passes this check, so callers must not use one to mean "no id".
    if (id.isNull())
        return refuseMissingArgument(std::move(completion));
    // The key differs by call, for example "commentId" or "itemId", and the id is its value.
    // Sending once matters because the request removes something, and a repeat would ask for the
    // removal again.
    return client().GETOperationOfPathSentOnce(path, {{key, id}}, std::move(completion));
}

SettingsArea::OperationPtr SettingsArea::removeCommentWithId(const QString &commentId, CompletionBlock completion)
{
    return changeWithRequiredId(QStringLiteral("user/removeComment"), QStringLiteral("commentId"), commentId,
                             std::move(completion));
}

SettingsArea::OperationPtr SettingsArea::removeArticleWithId(const QString &articleId, CompletionBlock completion)
{
    return changeWithRequiredId(QStringLiteral("user/removeItem"), QStringLiteral("itemId"), articleId,
                             std::move(completion));
}

SettingsArea::OperationPtr SettingsArea::getMessagesWithType(const QString &type, const QString &offset,
                                                             CompletionBlock completion)
{
    // One null text is enough to refuse the call. The first page can still be asked for with an
    // empty, non-null offset.
    if (type.isNull() || offset.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("user/messages"),
                                       {{QStringLiteral("type"), type}, {QStringLiteral("offset"), offset}},
                                       std::move(completion));
}

SettingsArea::OperationPtr SettingsArea::getMessagesWithType(qint32 type, qint32 offset, qint32 size,
                                                             CompletionBlock completion)
{
    QVariantMap parameters;
    NSMutableDictionaryUtility::setIntStr(parameters, type, QStringLiteral("type"));
    // Zero and negative numbers mean "not given", while the type is sent whatever its value. Type
    // 2, offset 0 and size 20 therefore send only "type" and "size".
    if (offset > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, offset, QStringLiteral("offset"));
    if (size > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("user/messages"), parameters, std::move(completion));
}
