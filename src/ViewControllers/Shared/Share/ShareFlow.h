#pragma once

#include "Platform/Device/MessageComposer.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyViewDelegate.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"
#include "ViewControllers/Shared/Share/ShareContent.h"
#include "ViewControllers/Shared/Share/ShareTargetRules.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;

namespace pf {
class View;
} // namespace pf

// How a share panel's choice is carried out, the same for every sharing screen. The screen (or
// the helper it owns) mixes this in, shows a panel with itself as the delegate and gives, for the
// target the user picked, only the content (shareContent). Then: a text message goes through the
// composer and a toast says whether it went; a mail opens the mail program through the mail link
// or an alert says why it cannot; WeChat and QQ get the message through the platform bridges; a
// web-account vendor gets the compose screen once the user has a live binding to it; the QR code
// shows full-screen; the friend target opens the discount-code popup. The hooks let a screen say
// why content is missing, record a share before it goes and act on a sent text. GUI thread.
class ShareFlow : public ShareActionViewDelegate, public ShareDiscountCodeCopyViewDelegate
{
public:
    static inline const QString SMSSentText = QStringLiteral("短信发送成功");
    static inline const QString SMSFailedText = QStringLiteral("短信发送失败");
    static inline const QString NoSMSText = QStringLiteral("设备没有短信功能");
    static inline const QString NoShareInfoText = QStringLiteral("暂时没有分享信息");
    static inline const QString NoQRCodeText = QStringLiteral("没有获取到二维码图片");
    static inline const QString CopiedText = QStringLiteral("复制成功");
    static constexpr double kPopupFadeSeconds = 0.25;

    // `owner` is the object that mixes this in: the panel's delegate, and the guard of the
    // composer's late answer. `screen` shows the panel, the toasts and the popups and presents
    // the composers.
    ShareFlow(QObject *owner, pf::ViewController *screen);

    // The panel of that registered class over the screen; settings are its properties, as
    // SharePanelByName takes them. Answers whether it showed.
    bool presentSharePanel(const QString &panelClass, const QVariantMap &settings = {});
    // The target carried out with the content the screen gives for it.
    virtual void shareTo(ShareTarget target, pf::View *panel);

    void shareActionViewDidSelectSMS(pf::View *shareActionView) override;
    void shareActionViewDidSelectEmail(pf::View *shareActionView) override;
    void shareActionViewDidSelectWechat(pf::View *shareActionView) override;
    void shareActionViewDidSelectWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectRoll(pf::View *shareActionView) override;
    void shareActionViewDidSelectRenren(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQ(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectQRCode(pf::View *shareActionView) override;
    void shareActionViewDidSelectFriend(pf::View *shareActionView) override;
    void shareActionViewDidShow(pf::View *shareActionView) override;
    void shareActionViewDidDismiss(pf::View *shareActionView) override;
    void shareDiscountCodeCopyViewWillDismiss(ShareDiscountCodeCopyView *popup) override;
    void shareDiscountCodeCopyViewWillCopyCode(ShareDiscountCodeCopyView *popup) override;

protected:
    // The content for the target; none when the screen has nothing to share yet.
    virtual std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel);
    // The target cannot go for want of content: an alert for the QR code, else a toast.
    virtual void shareContentMissing(ShareTarget target);
    // Just before the content goes to the target.
    virtual void willShare(ShareTarget target) { (void)target; }
    // The composer says the text message was sent; before the toast that says so.
    virtual void textMessageSent() {}
    // The device cannot send text messages.
    virtual void cannotSendTexts();

    void carryOutShare(ShareTarget target, const ShareContent &content);
    // A product's share to the chats: the link, and the title and words its WeChat scene gets.
    static ShareContent productShareContent(ShareTarget target, const QString &link, const QString &name,
                                            const QString &text, const QString &desc);
    void showShareToast(const QString &text, const std::function<void()> &gone = {}) const;
    pf::ViewController *shareScreen() const { return m_screen; }
    // Whether the screen loses its swipe-back gesture while the panel is up.
    void setHoldsSwipeBackWhilePanelIsUp(bool holds) { m_holdsSwipeBack = holds; }
    // The score rule whose toast, once per rule, follows the toast of a sent text.
    void setSentTextScoreRule(const QString &ruleType) { m_sentTextScoreRule = ruleType; }

private:
    void sendTextMessage(const QString &body);
    void textMessageFinished(pf::MessageComposeResult result);
    void openMail(const QUrl &mailLink);
    void composeForVendor(const ShareTargetRules::Plan &plan, const ShareContent &content);
    void showDiscountCode(const ShareContent &content);
    static void showScoreToastOnce(const QString &ruleType);

    QPointer<QObject> m_owner;
    QPointer<pf::ViewController> m_screen;
    bool m_holdsSwipeBack = false;
    QString m_sentTextScoreRule;
};
