#pragma once

#include "Core/Config/AppDelegateSharingObject.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct QQBaseResp;
struct WXBaseResp;
namespace pf {
class Image;
} // namespace pf

// Sharing through the chat platforms for the application delegate. A message goes to WeChat
// (a chat or Moments) or QQ with a picture: the cached picture of the image id, reduced for
// sharing, else the resource picture "Icon". A WeChat message with a link is a web-page message,
// otherwise a text message, and a web-page message that the library refuses is sent again as
// text. What was handed over is kept as the pending share until the platform answers: a share it
// confirms is reported to the server (SharingReport, vendor 16 WeChat, 15 QQ), any other answer
// shows its error text, or "微信分享失败" / "QQ分享失败", as a 2 s toast in the window. A message that
// could not be handed over shows "微信发送失败" / "QQ发送失败" for 2 s. GUI thread.
class ChatSharing
{
public:
    static constexpr int WeChatVendor = 16;
    static constexpr int QQVendor = 15;
    static inline const QString WeChatSendFailed = QStringLiteral("微信发送失败");
    static inline const QString QQSendFailed = QStringLiteral("QQ发送失败");
    static inline const QString WeChatShareFailed = QStringLiteral("微信分享失败");
    static inline const QString QQShareFailed = QStringLiteral("QQ分享失败");

    ChatSharing();
    ~ChatSharing();

    void sendWXMessageWithScene(int scene, const QString &webURL, const QString &title, const QString &content,
                                const QString &imageId, const AppDelegateSharedEntity &sharedEntity);
    void sendQQMessageWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                    const QString &shareText, const AppDelegateSharedEntity &sharedEntity);

    // The platforms' answers to shares.
    void onWXMessageResp(const WXBaseResp &resp);
    void onQQResp(const QQBaseResp &resp);

    const std::optional<AppDelegateSharingObject> &pendingShare() const { return m_pending; }

private:
    void withPicture(const QString &imageId, std::function<void(const pf::Image &)> then);
    void answered(bool shared, int vendor, const QString &errorText, const QString &fallbackText);
    static void showToast(const QString &text);

    std::optional<AppDelegateSharingObject> m_pending;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
