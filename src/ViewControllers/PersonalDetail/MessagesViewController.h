#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/PersonalDetail/MessagesListRules.h"

#include <QString>

#include <functional>
#include <memory>

class JurvanActivity;
class MessageReplyFlow;
class WelmRequestOperation;

namespace pf {
class Notification;
} // namespace pf

// The related-to-me lists, one screen for four kinds chosen by requestType before the push: the
// articles the user liked (2), the comments they wrote (3), the activity on their forum posts and
// comments (4) and the users they blocked (5). It loads its first page by itself when its view
// loads and pages through MessagesListRules; its rows open articles and posts, an activity row
// offers "回复" (answered in place through the reply bar) and "查看原文", and a block-list row's
// unblock button is heard while the screen is on screen.
class MessagesViewController : public RefreshMoreTableViewController
{
    Q_OBJECT
    Q_PROPERTY(int requestType READ requestType WRITE setRequestType)

public:
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString ReplyTitle = QStringLiteral("回复");
    static inline const QString SourceTitle = QStringLiteral("查看原文");
    static inline const QString CancelTitle = QStringLiteral("取消");
    static inline const QString PostTitle = QStringLiteral("帖子详情");
    static constexpr int kReplyButtonIndex = 0;
    static constexpr int kSourceButtonIndex = 1;
    static constexpr qreal kSectionGap = 0.1;

    explicit MessagesViewController(QObject *parent = nullptr);
    ~MessagesViewController() override;

    int requestType() const { return m_requestType; }
    // Read when the view loads; set it before.
    void setRequestType(int requestType);
    const MessagesListRules &list() const { return m_list; }
    // The reply bar's flow: only the forum activity (4) answers comments in place.
    MessageReplyFlow *replyFlow() const { return m_reply; }

    void fetchData();
    void fetchMoreData();
    // Cancels every request the screen holds.
    void resetAllOperations();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void navigationLeftButtonTapped() override;
    void prepareForPopover() override;

protected:
    // The lists of another user: the same screen over that user's lists.
    MessagesViewController(MessagesListRules::Owner owner, QObject *parent);

    using Answer = std::function<void(const QVariantMap &result)>;
    // The request of the kind's first page, or of the page at the argument.
    virtual std::shared_ptr<WelmRequestOperation> requestPage(const QString &argument, bool first, Answer answer) const;

    void loadTableView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    // One running request: a newer one or a reset outdates it, and its answer is then dropped.
    struct RequestSlot
    {
        std::weak_ptr<WelmRequestOperation> operation;
        int ticket = 0;
        void reset();
    };
    using Answered = void (MessagesViewController::*)(const QVariantMap &result);

    void startPage(RequestSlot &slot, const QString &argument, bool first, Answered answered);
    void firstPageAnswered(const QVariantMap &result);
    void nextPageAnswered(const QVariantMap &result);
    void show(MessagesListRules::Outcome outcome);
    void showBusyToast();
    void showToast(const QString &text);
    void forumCellUnblock(const pf::Notification &notification);
    void loadReplyFlow();
    void openRow(int row);
    void showRowMenu(const std::shared_ptr<JurvanActivity> &activity);
    void openPost(const std::shared_ptr<JurvanActivity> &activity);
    void push(std::unique_ptr<pf::ViewController> screen);

    MessagesListRules::Owner m_owner = MessagesListRules::Owner::SignedInUser;
    int m_requestType = 0;
    MessagesListRules m_list{0};
    RequestSlot m_firstPage;
    RequestSlot m_nextPage;
    RequestSlot m_unblock;
    bool m_busyToastShown = false;
    bool m_addedObserver = false;
    MessageReplyFlow *m_reply = nullptr;
};
