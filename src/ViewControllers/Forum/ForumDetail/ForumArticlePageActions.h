#pragma once

#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpViewDelegate.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>

#include <memory>

class ForumArticleDetailViewController;
class ForumArticlePopUpView;
class JurvanAudioComment;

namespace pf {
class ActionSheet;
class View;
} // namespace pf

// What the post page does when the reader acts on the post or a floor: like (shown at once,
// put back with a toast when refused or failed), close or reopen a trade (only a code 0 with the
// same post back counts), block the author, report and delete the post, and a floor's menu
// (delete, report, copy), avatars and pictures. A tap waits while its request is pending; every
// answer is a centred toast in the page's view, and the page hears no answer once it is gone.
// The rest of the application hears of comments, deletions, blocks and trade changes by the
// page's notifications. The post menu (ForumArticlePopUpView) offers these by the reader's role.
// GUI thread.
class ForumArticlePageActions : public QObject, public ForumArticlePopUpViewDelegate
{
    Q_OBJECT

public:
    enum class Pending { Like, Trade, Block, Report, Delete };

    static inline const QString LikedText = QStringLiteral("您已喜欢了该文章！");
    static inline const QString BlockingText = QStringLiteral("正在屏蔽…");
    static inline const QString BlockedText = QStringLiteral("屏蔽成功");
    static inline const QString BlockFailedText = QStringLiteral("屏蔽失败，请重试");
    static inline const QString ReportingText = QStringLiteral("努力举报中…");
    static inline const QString ReportFailedText = QStringLiteral("操作失败，请稍后重试");
    static inline const QString DeleteQuestion = QStringLiteral("是否删除帖子?");
    static inline const QString DeletingPostText = QStringLiteral("正在删除...");
    static inline const QString DeletingFloorText = QStringLiteral("正在删除…");
    static inline const QString DeletedText = QStringLiteral("删除成功");
    static inline const QString CopiedText = QStringLiteral("复制成功");
    static inline const QString CopyTitle = QStringLiteral("复制评论");
    static inline const QString ShareTitle = QStringLiteral("分享文章");
    static inline const QString ClosedTradeText = QStringLiteral("已关闭交易");
    static inline const QString OpenedTradeText = QStringLiteral("已恢复交易");
    static inline const QString CloseFailedText = QStringLiteral("终止交易失败，请稍候重试");
    static inline const QString OpenFailedText = QStringLiteral("恢复交易失败，请稍候重试");
    static constexpr int kLeaveAfterDeleteMilliseconds = 200;

    ForumArticlePageActions(ForumArticleDetailViewController &page, QObject *parent = nullptr);

    static constexpr int kMaskTag = 1324;
    static constexpr int kMenuTag = 1325;
    static constexpr int kTopStripTag = 1326;
    static constexpr qreal kMenuTop = 56;
    static constexpr double kMenuFadeSeconds = 0.3;

    bool isPending(Pending action) const { return m_pending.contains(action); }

    // The bar's menu button: hides the post menu when it is shown, else shows it.
    void navigationRightButtonTapped();
    bool popUpDidShow() const;
    void showPopUpView();
    void hidePopUpView();
    ForumArticlePopUpView *popUpView() const;

    // The menu's items: each hides the menu first.
    void forumArticlePopUpViewDidTapAuthorButton(ForumArticlePopUpView *view, bool selected) override;
    void forumArticlePopUpViewDidTapSortButton(ForumArticlePopUpView *view, bool selected) override;
    void forumArticlePopUpViewDidTapLikeButton(ForumArticlePopUpView *view, bool selected) override;
    void forumArticlePopUpViewDidTapBlockButton(ForumArticlePopUpView *view) override;
    void forumArticlePopUpViewDidTapInformButton(ForumArticlePopUpView *view) override;
    void forumArticlePopUpViewDidTapDeleteButton(ForumArticlePopUpView *view) override;
    void forumArticlePopUpViewDidTapTransactionButton(ForumArticlePopUpView *view, bool selected) override;

    void likeArticle();
    void changeTransactionSate();
    // An author without id is refused by the facade at once (its 10002 error): "屏蔽失败，请重试".
    void blockAuthor();
    void blockUserWithPUserId(const QString &userId);
    void informArticle();
    // Asks "是否删除帖子?" first.
    void deleteArticle();
    void deleteArticleConfirmed();
    void shareArticle();

    // The floor's sheet: delete or report by the reader's role, and copy for a floor with text.
    void showFloorMenu(const std::shared_ptr<JurvanAudioComment> &floor);
    pf::ActionSheet *floorMenu() const;
    void deleteComment(const std::shared_ptr<JurvanAudioComment> &floor);
    void informComment(const std::shared_ptr<JurvanAudioComment> &floor);
    void copyComment(const std::shared_ptr<JurvanAudioComment> &floor);

    void openUserHome(const QString &userId);
    void showImageAtIndex(qsizetype index);
    void showImageView(const QString &imageId);
    void showFloorImage(const std::shared_ptr<JurvanAudioComment> &floor, qsizetype index);

private:
    void toast(const QString &text, float seconds = 2);
    void busyToast(const QString &text);
    void tradeAnswered(bool closing, const QJsonValue &reply, bool failed);
    void floorDeleted(const std::shared_ptr<JurvanAudioComment> &floor);
    void postFromPage(const QString &name);
    pf::View *pageView() const;
    ForumArticlePopUpView *makeMenu(const QRectF &frame);

    ForumArticleDetailViewController &m_page;
    QSet<Pending> m_pending;
    QSet<QString> m_deletingFloors;
    QPointer<pf::ActionSheet> m_floorMenu;
};
