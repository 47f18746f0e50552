/*
 * Gives screens a static front to the analytics service, for page views with a beginning and an
 * end and for single events. The named pairs hold no state: each passes a fixed page name to
 * beginLog or endLog, which forward it to the service installed at that moment. Only the name
 * links an end to its beginning, so both halves of a pair must use the same text.
 */
#pragma once

#include "Vendors/Analytics/AnalyticsService.h"

#include <QMap>
#include <QString>

#include <memory>

// Page views reported to the analytics service: screens begin a named view when they appear
// and end it when they disappear. Forwards on the calling thread.
class JurvanTrace
{
public:
    JurvanTrace() = delete;

    // The stand-in until program entry installs an adapter of the vendor's library.
    static std::shared_ptr<AnalyticsService> analyticsService();
    // Affects calls that fetch the service afterwards; one already being forwarded finishes on the
    // old service. With a null pointer installed, page views and events are silently dropped.
    static void setAnalyticsService(std::shared_ptr<AnalyticsService> service);

    // Open views are not tracked here, so the caller has to match each beginning with an end.
    static void beginLog(const QString &pageName);
    static void endLog(const QString &pageName);
    // Stands alone, with no ending call; the id and attributes are passed on unchanged.
    static void event(const QString &eventId, const QMap<QString, QString> &attributes);

    static void beginLogFeedsView() { beginLog(QStringLiteral("主Feed流")); }
    static void endLogFeedsView() { endLog(QStringLiteral("主Feed流")); }
    static void beginLogArticleDetailView() { beginLog(QStringLiteral("阅读文章")); }
    static void endLogArticleDetailView() { endLog(QStringLiteral("阅读文章")); }
    static void beginLogForum() { beginLog(QStringLiteral("浏览讨论区")); }
    static void endLogForum() { endLog(QStringLiteral("浏览讨论区")); }
    static void beginLogNewPostView() { beginLog(QStringLiteral("新增投稿")); }
    static void endLogNewPostView() { endLog(QStringLiteral("新增投稿")); }
    static void beginLogCommentsView() { beginLog(QStringLiteral("阅读评论")); }
    static void endLogCommentsView() { endLog(QStringLiteral("阅读评论")); }
    static void beginLogWeiboView() { beginLog(QStringLiteral("微博分享")); }
    static void endLogWeiboView() { endLog(QStringLiteral("微博分享")); }
    static void beginLogMailView() { beginLog(QStringLiteral("邮件分享")); }
    static void endLogMailView() { endLog(QStringLiteral("邮件分享")); }
    static void beginLogSMSView() { beginLog(QStringLiteral("短信分享")); }
    static void endLogSMSView() { endLog(QStringLiteral("短信分享")); }
    static void beginLogSettingView() { beginLog(QStringLiteral("设置界面")); }
    static void endLogSettingView() { endLog(QStringLiteral("设置界面")); }
    static void beginLogPublicView() { beginLog(QStringLiteral("交流平台")); }
    static void endLogPublicView() { endLog(QStringLiteral("交流平台")); }
    // This name differs by one character from that of beginLogNewPostView (的 here, 增 there), so
    // the two are reported as separate pages.
    static void beginLogDeliverView() { beginLog(QStringLiteral("新的投稿")); }
    static void endLogDeliverView() { endLog(QStringLiteral("新的投稿")); }
    static void beginLogJVSDImagePickerView() { beginLog(QStringLiteral("JVSD相册")); }
    static void endLogJVSDImagePickerView() { endLog(QStringLiteral("JVSD相册")); }
    static void beginLogUIImagePickerView() { beginLog(QStringLiteral("系统相册")); }
    static void endLogUIImagePickerView() { endLog(QStringLiteral("系统相册")); }
    static void beginLogDraftView() { beginLog(QStringLiteral("草稿箱")); }
    static void endLogDraftView() { endLog(QStringLiteral("草稿箱")); }
    static void beginLogPersonalView() { beginLog(QStringLiteral("个人中心")); }
    static void endLogPersonalView() { endLog(QStringLiteral("个人中心")); }
    static void beginLogPersonalDetailView() { beginLog(QStringLiteral("个人资料详情")); }
    static void endLogPersonalDetailView() { endLog(QStringLiteral("个人资料详情")); }
    // The dash in this name is the full-width one, not the ASCII hyphen; both halves must keep it.
    static void beginLogPersonalMessagesView() { beginLog(QStringLiteral("个人中心－消息")); }
    static void endLogPersonalMessagesView() { endLog(QStringLiteral("个人中心－消息")); }
    static void beginLogPostArticleView() { beginLog(QStringLiteral("发布到栏目")); }
    static void endLogPostArticleView() { endLog(QStringLiteral("发布到栏目")); }
};
