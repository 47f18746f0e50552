#pragma once

#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QString>

#include <optional>

class JurvanShop;
class ReplyVerdict;

// What the shop page decides without its widgets: the failure text and the member status it
// takes from its readers' answers, the end of its product pages, the member row's look, the deleted shop and the raised call count. Texts of the page
// live here so that tests and the page say the same.
class ShopDetailRules
{
public:
    ShopDetailRules() = delete;

    // memberStatus of the page.
    enum MemberStatus { MemberStatusUnknown = 0, NotMember = 1, Member = 2 };

    static constexpr int kPageSize = 20;
    // The row cell's busy accessory (a spinning indicator).
    static constexpr qint64 BusyAccessory = 102;
    static constexpr qint64 DisclosureAccessory = 1;

    static inline const QString TitleText = QStringLiteral("店铺详情");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString MemberFetchFailedText = QStringLiteral("获取数据失败，请重试...");
    static inline const QString RetryHintText = QStringLiteral("下拉重新加载");
    static inline const QString DeletedTitleText = QStringLiteral("店铺已经被删除");
    static inline const QString BackText = QStringLiteral("返回");
    static inline const QString HotDiscussionText = QStringLiteral("热门讨论");
    static inline const QString ProductsHeaderText = QStringLiteral("商品列表");
    static inline const QString ConfirmOrderText = QStringLiteral("确认下单");
    static inline const QString LikeText = QStringLiteral("收藏");
    static inline const QString UnlikeText = QStringLiteral("取消收藏");

    static bool isDeleted(const JurvanShop &shop);
    // Why a page found no shop, for the page itself: the server's word on a refusal
    // ("店铺不存在"), else FetchFailedText; then how to try again.
    static QString loadFailureText(const ReplyVerdict &verdict);
    // "“title”", the deleted shop's alert message.
    static QString deletedMessage(const JurvanShop &shop);

    // Whether no page follows the one with this cursor: "-1", and also a missing or empty cursor,
    // since a request without an offset would fetch the first page again and append it once more.
    static bool endsList(const QString &next);

    // The member status the page moves to from what the membership reply said
    // (`MembershipReplies::statusOfReply`): member or not; nil for anything else, so the status
    // stays.
    static std::optional<int> memberStatusOf(const std::optional<int> &replied);

    static AttributedText couponText(int couponNumber);
    // Empty while the status is unknown.
    static AttributedText memberText(int memberStatus);
    static qint64 memberAccessory(int memberStatus);

    // "拨打N次" counts calls as decimal text: one more.
    static QString raisedTimes(const QString &times);
    // Follow toasts: "收藏中…" / "取消收藏中…", "收藏失败" / "取消收藏失败".
    static QString followProgressText(bool unfollowing);
    static QString followFailedText(bool unfollowing);
};
