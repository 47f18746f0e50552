#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class JurvanActivity;
class JurvanUser;

// The user home and profile calls: name, avatar and self-description, another user's profile,
// what others did with the user's forum posts, the forum block list, and following columns and
// users. The legacy calls answer one result dictionary ("data", "next", "error", and "userInfo"
// where said); their error objects are the facade's 10002 errors with the sentence given below.
class JurvanSDLibraryProfile : public JurvanSDLibraryBase
{
public:
    using UserList = QList<std::shared_ptr<JurvanUser>>;
    using ActivityList = QList<std::shared_ptr<JurvanActivity>>;

    // Pictures wider than this are sent scaled down to it.
    static constexpr int AvatarWidth = 150;
    static constexpr int AvatarJpegQuality = 85;

    JurvanSDLibraryProfile() = delete;

    // "name" and "avatar" (an image id) are each sent only when not empty. "data" is the server's
    // message or "修改成功"; "error" is a text to show: "昵称不可用", "未登录进行操作" or "修改失败".
    static OperationPtr executeChangeUserName(const QString &name, const QString &avatar, const QVariant &userInfo,
                                              LegacyCompletion completion);
    // Echoes userInfo unless the request failed; error "Update user description error!".
    static OperationPtr executeUserDescription(const QString &desc, const QVariant &userInfo,
                                               LegacyCompletion completion);
    // The picture scaled to AvatarWidth and sent as JPEG; "data" is the new avatar's image id.
    // Error "Upload user avatar error!" (without description when the reply is empty).
    static OperationPtr executeUploadUserAvatarImage(const QImage &image, const QVariant &userInfo,
                                                     LegacyCompletion completion);
    // "data" is the JurvanUser of the whole reply; a refusal ("result" or "code" not 0) and a reply
    // that makes no user give "Get user info error!". Echoes userInfo unless the request failed.
    static OperationPtr getUserInfoWithUserId(const QString &userId, const QVariant &userInfo,
                                              LegacyCompletion completion);
    // "data" is an ActivityList with each post's users filled in; error "Get contrib activity error!".
    static OperationPtr getContribActivityWithOffset(const QString &offset, const QVariant &userInfo,
                                                     LegacyCompletion completion);

    // The user id is required (a non-empty text): without one nothing is sent and the block gets
    // the missing-argument error. Success answers an empty dictionary.
    static OperationPtr executeContribBlockWithUserId(const QString &userId, const QVariant &userInfo,
                                                      LegacyCompletion completion);
    static OperationPtr executeContribRemoveBlockWithUserId(const QString &userId, const QVariant &userInfo,
                                                            LegacyCompletion completion);
    // "data" is a UserList, "next" the reply's number as text; error "Get contrib block list error!".
    static OperationPtr getContribBlockListWithOffset(const QString &offset, const QVariant &userInfo,
                                                      LegacyCompletion completion);

    // Plain GETs; the column or user id is required.
    static OperationPtr getFollowingOfUser(const QString &userId, CompletionBlock completion);
    static OperationPtr followClip(const QString &clipId, CompletionBlock completion);
    static OperationPtr followUser(const QString &userId, CompletionBlock completion);
    static OperationPtr unfollowClip(const QString &clipId, CompletionBlock completion);
    static OperationPtr unfollowUser(const QString &userId, CompletionBlock completion);
    static OperationPtr getFollowableColumnsWithCompletionBlock(CompletionBlock completion);

    // The picture as it is sent: at most AvatarWidth wide, JPEG; empty when it cannot be encoded.
    static QByteArray avatarJpeg(const QImage &image);

private:
    static OperationPtr changeBlock(const QString &path, const QString &userId, const QString &failure,
                                    LegacyCompletion completion);
    static OperationPtr changeFollow(const QString &path, const QString &type, const QString &targetId,
                                     CompletionBlock completion);
};
