#include "Core/API/Community/JurvanSDLibraryProfile.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Transport/JurvanDeferredUpload.h"
#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Core/Utilities/UtilHelper.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

using Self = JurvanSDLibraryProfile;

const QString itemsKey = QStringLiteral("items");

QString nameChangeRefusal(const std::optional<double> &result)
{
    if (result == 2)
        return QStringLiteral("昵称不可用");
    if (result == 1)
        return QStringLiteral("未登录进行操作");
    return QStringLiteral("修改失败");
}

void convertNameChange(const QJsonValue &reply, QVariantMap &result)
{
    const std::optional<double> code = JurvanAPIUtil::numberOrNilOfData(reply[QStringLiteral("result")]);
    if (code != 0) {
        result.insert(Self::ErrorKey, nameChangeRefusal(code));
        return;
    }
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]);
    result.insert(Self::DataKey, message.isNull() ? QStringLiteral("修改成功") : message);
}

// Success means "result" 0; nothing else is reported.
Self::LegacyConverter resultOnly(const QString &failure, const QVariant &userInfo = {})
{
    return [failure, userInfo](const QJsonValue &reply, QVariantMap &result) {
        if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply))
            result.insert(Self::ErrorKey, Self::unsucceedErrorValue(failure));
        if (userInfo.isValid())
            result.insert(Self::UserInfoKey, userInfo);
    };
}

void convertAvatarUpload(const QJsonValue &reply, QVariantMap &result)
{
    if (JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply)) {
        result.insert(Self::DataKey, JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]));
        return;
    }
    const pf::Error error = reply.isNull() || reply.isUndefined()
        ? pf::Error(JurvanUnsucceedErrorDomain, Self::UnsucceedErrorCode)
        : Self::unsucceedError(QStringLiteral("Upload user avatar error!"));
    result.insert(Self::ErrorKey, QVariant::fromValue(error));
}

void convertActivities(const QJsonValue &reply, QVariantMap &result)
{
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[itemsKey]);
    if (!items) {
        result.insert(Self::ErrorKey, Self::unsucceedErrorValue(QStringLiteral("Get contrib activity error!")));
        return;
    }
    const QJsonValue users = reply[QStringLiteral("users")];
    Self::ActivityList activities;
    for (const QJsonValue &element : *items) {
        auto activity = JurvanActivity::fromDictionary(element);
        if (!activity)
            continue;
        if (activity->post)
            activity->post->loadUserInfomationWithArray(users);
        activities.append(std::move(activity));
    }
    result.insert(Self::DataKey, QVariant::fromValue(activities));
}

void convertBlockList(const QJsonValue &reply, QVariantMap &result)
{
    const QString next = JurvanPagingCursor::fromReply(reply[Self::NextKey]);
    if (!next.isNull())
        result.insert(Self::NextKey, next);
    const auto users = RecordLists::listWithArray<JurvanUser>(reply[itemsKey]);
    if (users)
        result.insert(Self::DataKey, QVariant::fromValue(*users));
    else
        result.insert(Self::ErrorKey, Self::unsucceedErrorValue(QStringLiteral("Get contrib block list error!")));
}

} // namespace

Self::OperationPtr Self::executeChangeUserName(const QString &name, const QString &avatar, const QVariant &,
                                               LegacyCompletion completion)
{
    QVariantMap parameters;
    if (!name.isEmpty())
        parameters.insert(QStringLiteral("name"), name);
    if (!avatar.isEmpty())
        parameters.insert(QStringLiteral("avatar"), avatar);
    return legacyPOST(QStringLiteral("user/update"), parameters, convertNameChange, std::move(completion));
}

Self::OperationPtr Self::executeUserDescription(const QString &desc, const QVariant &userInfo,
                                                LegacyCompletion completion)
{
    return legacyPOST(QStringLiteral("user/updateDesc"), FacadeParameters::withoutNil({{QStringLiteral("desc"), desc}}),
                      resultOnly(QStringLiteral("Update user description error!"), userInfo), std::move(completion));
}

QByteArray Self::avatarJpeg(const QImage &image)
{
    const QImage fitted = UtilHelper::fitImageToMaxWidth(AvatarWidth, image);
    if (fitted.isNull())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(AvatarJpegQuality);
    return writer.write(fitted) ? buffer.data() : QByteArray();
}

Self::OperationPtr Self::executeUploadUserAvatarImage(const QImage &image, const QVariant &,
                                                      LegacyCompletion completion)
{
    auto makePart = [image]() -> std::optional<JurvanDeferredUpload::FilePart> {
        const QByteArray jpeg = avatarJpeg(image);
        if (jpeg.isEmpty())
            return std::nullopt;
        return JurvanDeferredUpload::FilePart{jpeg, QStringLiteral("file"), QStringLiteral("aFileName"),
                                              QStringLiteral("img/jpg")};
    };
    auto [success, failure] = legacyBlocks(convertAvatarUpload, std::move(completion));
    return JurvanDeferredUpload::start(QStringLiteral("upload/image"), {}, std::move(makePart),
                                       unsucceedError(QStringLiteral("Upload user avatar error!")), std::move(success),
                                       std::move(failure));
}

Self::OperationPtr Self::getUserInfoWithUserId(const QString &userId, const QVariant &userInfo,
                                               LegacyCompletion completion)
{
    return legacyGET(
        QStringLiteral("user/info"), FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}}),
        [userInfo](const QJsonValue &reply, QVariantMap &result) {
            if (auto user = JurvanServiceRefusal::isRefusal(reply) ? nullptr : JurvanUser::fromDictionary(reply))
                result.insert(DataKey, QVariant::fromValue(user));
            else
                result.insert(ErrorKey, Self::unsucceedErrorValue(QStringLiteral("Get user info error!")));
            if (userInfo.isValid())
                result.insert(UserInfoKey, userInfo);
        },
        std::move(completion));
}

Self::OperationPtr Self::getContribActivityWithOffset(const QString &offset, const QVariant &,
                                                      LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("contrib/activity"), FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}}),
                     convertActivities, std::move(completion));
}

Self::OperationPtr Self::changeBlock(const QString &path, const QString &userId, const QString &failure,
                                     LegacyCompletion completion)
{
    if (userId.isEmpty())
        return refuseMissingArgument(std::move(completion));
    return legacyPOST(path, {{QStringLiteral("uid"), userId}}, resultOnly(failure), std::move(completion));
}

Self::OperationPtr Self::executeContribBlockWithUserId(const QString &userId, const QVariant &,
                                                       LegacyCompletion completion)
{
    return changeBlock(QStringLiteral("contrib/block"), userId, QStringLiteral("Contrib block user error!"),
                       std::move(completion));
}

Self::OperationPtr Self::executeContribRemoveBlockWithUserId(const QString &userId, const QVariant &,
                                                             LegacyCompletion completion)
{
    return changeBlock(QStringLiteral("contrib/removeBlock"), userId,
                       QStringLiteral("Contrib remove blocked user error!"), std::move(completion));
}

Self::OperationPtr Self::getContribBlockListWithOffset(const QString &offset, const QVariant &,
                                                       LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("contrib/listBlock"), FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}}),
                     convertBlockList, std::move(completion));
}

Self::OperationPtr Self::getFollowingOfUser(const QString &userId, CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("user/follows"),
                                       FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}}),
                                       std::move(completion));
}

Self::OperationPtr Self::changeFollow(const QString &path, const QString &type, const QString &targetId,
                                      CompletionBlock completion)
{
    if (targetId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(path, {{QStringLiteral("type"), type}, {QStringLiteral("targetId"), targetId}},
                                       std::move(completion));
}

Self::OperationPtr Self::followClip(const QString &clipId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/follow"), QStringLiteral("0"), clipId, std::move(completion));
}

Self::OperationPtr Self::followUser(const QString &userId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/follow"), QStringLiteral("1"), userId, std::move(completion));
}

Self::OperationPtr Self::unfollowClip(const QString &clipId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/unfollow"), QStringLiteral("0"), clipId, std::move(completion));
}

Self::OperationPtr Self::unfollowUser(const QString &userId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/unfollow"), QStringLiteral("1"), userId, std::move(completion));
}

Self::OperationPtr Self::getFollowableColumnsWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("app/cols"), {}, std::move(completion));
}
