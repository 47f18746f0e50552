#pragma once

#include <QString>

struct ShareContent;

// A target of the share panel, one per call of ShareActionViewDelegate.
enum class ShareTarget { SMS, Email, Wechat, Roll, Weibo, Renren, QQ, QQWeibo, QRCode, Friend };

// What a share target does with the content it is given: the step that carries it out and the
// step's settings. A target whose content lacks what it needs (the QR code without its picture,
// the friend target without a discount code) has no step; the screen says why.
class ShareTargetRules
{
public:
    enum class Step { None, TextMessage, Mail, Chat, QQ, VendorCompose, QRCode, DiscountCode };
    struct Plan
    {
        Plan() = default;
        Plan(Step step, int wechatScene = -1, int vendorId = 0, const QString &loginQuestion = {})
            : step(step), wechatScene(wechatScene), vendorId(vendorId), loginQuestion(loginQuestion)
        {
        }

        Step step = Step::None;
        // Chat: 0 a chat, 1 the moments.
        int wechatScene = -1;
        // VendorCompose: the vendor, and the question asked when the user has no live binding to it.
        int vendorId = 0;
        QString loginQuestion;

        bool operator==(const Plan &other) const = default;
    };

    static constexpr int kChatScene = 0;
    static constexpr int kMomentsScene = 1;
    static constexpr int kSinaWeibo = 11;
    static constexpr int kTencentWeibo = 12;
    static constexpr int kRenren = 14;

    ShareTargetRules() = delete;

    static Plan planFor(ShareTarget target, const ShareContent &content);
};
