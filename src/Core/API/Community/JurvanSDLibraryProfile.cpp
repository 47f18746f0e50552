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

using ProfileArea = JurvanSDLibraryProfile;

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
        result.insert(ProfileArea::ErrorKey, nameChangeRefusal(code));
        return;
    }
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]);
    result.insert(ProfileArea::DataKey, message.isNull() ? QStringLiteral("修改成功") : message);
}

// Success means "result" 0; nothing else is reported.
ProfileArea::LegacyConverter resultOnly(const QString &failure, const QVariant &userInfo = {})
{
    return [failure, userInfo](const QJsonValue &reply, QVariantMap &result) {
        if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply))
            result.insert(ProfileArea::ErrorKey, ProfileArea::unsucceedErrorValue(failure));
        if (userInfo.isValid())
            result.insert(ProfileArea::UserInfoKey, userInfo);
    };
}

void convertAvatarUpload(const QJsonValue &reply, QVariantMap &result)
{
    if (JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply)) {
        result.insert(ProfileArea::DataKey, JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]));
        return;
    }
    const pf::Error error = reply.isNull() || reply.isUndefined()
        ? pf::Error(JurvanUnsucceedErrorDomain, ProfileArea::UnsucceedErrorCode)
        : ProfileArea::unsucceedError(QStringLiteral("Upload user avatar error!"));
    result.insert(ProfileArea::ErrorKey, QVariant::fromValue(error));
}

void convertActivities(const QJsonValue &reply, QVariantMap &result)
{
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[ProfileArea::ItemsKey]);
    if (!items) {
        result.insert(ProfileArea::ErrorKey,
                      ProfileArea::unsucceedErrorValue(QStringLiteral("Get contrib activity error!")));
        return;
    }
    const QJsonValue users = reply[QStringLiteral("users")];
    ProfileArea::ActivityList activities;
    for (const QJsonValue &element : *items) {
        auto activity = JurvanActivity::fromDictionary(element);
        if (!activity)
            continue;
        if (activity->post)
            activity->post->loadUserInfomationWithArray(users);
        activities.append(std::move(activity));
    }
    result.insert(ProfileArea::DataKey, QVariant::fromValue(activities));
}

void convertBlockList(const QJsonValue &reply, QVariantMap &result)
{
    const QString next = JurvanPagingCursor::fromReply(reply[ProfileArea::NextKey]);
    if (!next.isNull())
        result.insert(ProfileArea::NextKey, next);
    const auto users = RecordLists::listWithArray<JurvanUser>(reply[ProfileArea::ItemsKey]);
    if (users)
        result.insert(ProfileArea::DataKey, QVariant::fromValue(*users));
    else
        result.insert(ProfileArea::ErrorKey,
                      ProfileArea::unsucceedErrorValue(QStringLiteral("Get contrib block list error!")));
}

} // namespace

ProfileArea::OperationPtr ProfileArea::executeChangeUserName(const QString &name, const QString &avatar,
                                                             const QVariant &, LegacyCompletion completion)
{
    QVariantMap parameters;
    if (!name.isEmpty())
        parameters.insert(QStringLiteral("name"), name);
    if (!avatar.isEmpty())
        parameters.insert(QStringLiteral("avatar"), avatar);
    return legacyPOST(QStringLiteral("user/update"), parameters, convertNameChange, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::executeUserDescription(const QString &desc, const QVariant &userInfo,
                                                              LegacyCompletion completion)
{
    return legacyPOST(QStringLiteral("user/updateDesc"), FacadeParameters::withoutNil({{QStringLiteral("desc"), desc}}),
                      resultOnly(QStringLiteral("Update user description error!"), userInfo), std::move(completion));
}

QByteArray ProfileArea::avatarJpeg(const QImage &image)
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

ProfileArea::OperationPtr ProfileArea::executeUploadUserAvatarImage(const QImage &image, const QVariant &,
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

ProfileArea::OperationPtr ProfileArea::getUserInfoWithUserId(const QString &userId, const QVariant &userInfo,
                                                             LegacyCompletion completion)
{
    return legacyGET(
        QStringLiteral("user/info"), FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}}),
        [userInfo](const QJsonValue &reply, QVariantMap &result) {
            if (auto user = JurvanServiceRefusal::isRefusal(reply) ? nullptr : JurvanUser::fromDictionary(reply))
                result.insert(DataKey, QVariant::fromValue(user));
            else
                result.insert(ErrorKey, ProfileArea::unsucceedErrorValue(QStringLiteral("Get user info error!")));
            if (userInfo.isValid())
                result.insert(UserInfoKey, userInfo);
        },
        std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::getContribActivityWithOffset(const QString &offset, const QVariant &,
                                                                    LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("contrib/activity"), FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}}),
                     convertActivities, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::changeBlock(const QString &path, const QString &userId, const QString &failure,
                                                   LegacyCompletion completion)
{
    if (userId.isEmpty())
        return refuseMissingArgument(std::move(completion));
    return legacyPOST(path, {{QStringLiteral("uid"), userId}}, resultOnly(failure), std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::executeContribBlockWithUserId(const QString &userId, const QVariant &,
                                                                     LegacyCompletion completion)
{
    return changeBlock(QStringLiteral("contrib/block"), userId, QStringLiteral("Contrib block user error!"),
                       std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::executeContribRemoveBlockWithUserId(const QString &userId, const QVariant &,
                                                                           LegacyCompletion completion)
{
    return changeBlock(QStringLiteral("contrib/removeBlock"), userId,
                       QStringLiteral("Contrib remove blocked user error!"), std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::getContribBlockListWithOffset(const QString &offset, const QVariant &,
                                                                     LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("contrib/listBlock"), FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}}),
                     convertBlockList, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::getFollowingOfUser(const QString &userId, CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("user/follows"),
                                       FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}}),
                                       std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::changeFollow(const QString &path, const QString &type, const QString &targetId,
                                                    CompletionBlock completion)
{
    if (targetId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPathSentOnce(
        path, {{QStringLiteral("type"), type}, {QStringLiteral("targetId"), targetId}}, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::followClip(const QString &clipId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/follow"), QStringLiteral("0"), clipId, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::followUser(const QString &userId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/follow"), QStringLiteral("1"), userId, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::unfollowClip(const QString &clipId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/unfollow"), QStringLiteral("0"), clipId, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::unfollowUser(const QString &userId, CompletionBlock completion)
{
    return changeFollow(QStringLiteral("user/unfollow"), QStringLiteral("1"), userId, std::move(completion));
}

ProfileArea::OperationPtr ProfileArea::getFollowableColumnsWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("app/cols"), {}, std::move(completion));
}
