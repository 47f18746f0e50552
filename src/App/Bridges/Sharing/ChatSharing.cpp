/*
 * Hands a share to the WeChat or QQ client and follows it until the platform answers. Both send
 * methods bundle their arguments into one sharing object, wait for the picture and build the
 * platform's message from the two. An accepted message leaves its object in m_pending; the answer
 * takes it out again and ends in a server report or an error toast. Both platforms use that one
 * slot, so a second accepted share replaces a first one still unanswered.
 */
#include "App/Bridges/Sharing/ChatSharing.h"

#include "App/Bridges/Sharing/ShareImageData.h"
#include "App/Bridges/Sharing/SharingReport.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXBaseResp.h"

#include <QPointer>

namespace {

// The library takes thumbnails as JPEG; a smaller file leaves room under its size limit.
constexpr double weChatThumbQuality = 0.85;

} // namespace

ChatSharing::ChatSharing() = default;

ChatSharing::~ChatSharing() = default;

void ChatSharing::withPicture(const QString &imageId, std::function<void(const pf::Image &)> then)
{
    // The picture may arrive after this object is gone. The QPointer turns null when m_context
    // dies with its owner, and the continuation, which holds a raw this, is then dropped.
    QPointer<QObject> context = m_context.get();
    ImageCacheAccess::imageForWeChatWithImageId(imageId, [context, then = std::move(then)](const pf::Image &cached) {
        if (context)
            then(cached.isNull() ? ShareImageData::fallbackIcon() : cached);
    });
}

void ChatSharing::sendWXMessageWithScene(int scene, const QString &webURL, const QString &title,
                                         const QString &content, const QString &imageId,
                                         const AppDelegateSharedEntity &sharedEntity)
{
    AppDelegateSharingObject share{sharedEntity, webURL, title, content, imageId};
    withPicture(imageId, [this, scene, share](const pf::Image &picture) {
        SendMessageToWXReq request;
        request.scene = scene;
        request.bText = share.webURL.isEmpty();
        request.text = share.content;
        request.message = {share.title, share.content, ShareImageData::jpegData(picture, weChatThumbQuality),
                           share.webURL};
        bool sent = WXApi::sendReq(request);
        // A refused web-page message goes out once more with bText set, now carried by the text
        // filled in above. A message without a link was text from the start and is not repeated:
        // its first refusal leads straight to the toast.
        if (!sent && !request.bText) {
            request.bText = true;
            sent = WXApi::sendReq(request);
        }
        if (sent)
            m_pending = share;
        else
            showToast(WeChatSendFailed);
    });
}

void ChatSharing::sendQQMessageWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                             const QString &shareText, const AppDelegateSharedEntity &sharedEntity)
{
    AppDelegateSharingObject share{sharedEntity, urlString, title, shareText, imageId};
    withPicture(imageId, [this, share](const pf::Image &picture) {
        const QQNewsMessage message{share.webURL, JVSDUtilities::titleForQQApiURLObjectWithString(share.title),
                                    share.content,
                                    ShareImageData::jpegData(picture, ShareImageData::QQPreviewQuality)};
        if (QQClient::library()->sendNews(message) == QQClientLibrary::SendSucceeded)
            m_pending = share;
        else
            showToast(QQSendFailed);
    });
}

void ChatSharing::onWXMessageResp(const WXBaseResp &resp)
{
    answered(resp.errCode == WXBaseResp::WXSuccess, WeChatVendor, resp.errStr, WeChatShareFailed);
}

void ChatSharing::onQQResp(const QQBaseResp &resp)
{
    answered(resp.result == QLatin1String("0"), QQVendor, resp.errorDescription, QQShareFailed);
}

void ChatSharing::answered(bool shared, int vendor, const QString &errorText, const QString &fallbackText)
{
    // Emptying the slot first means that a repeated answer finds no share and reports nothing
    // twice. A refusal shows its toast even with nothing pending; a confirmation with nothing
    // pending has no effect.
    const std::optional<AppDelegateSharingObject> pending = std::exchange(m_pending, std::nullopt);
    if (!shared)
        showToast(errorText.isEmpty() ? fallbackText : errorText);
    else if (pending)
        SharingReport::uploadSharingObject(*pending, vendor);
}

void ChatSharing::showToast(const QString &text)
{
    if (pf::Window *window = JurvanAppDelegateServices::current()->window())
        JVSDUtilitiesToast::showToastInView(window, text, 2.0f, JVSDUtilitiesToast::kGravityCenter);
}
