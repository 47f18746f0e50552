#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "ViewControllers/Article/PostDetail/PostDetailMoreMenu.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class JurvanPost;

namespace pf {
class ActionSheet;
class View;
class ViewController;
} // namespace pf

// What the post pages' menus do with a post: report it, block its author, delete it.
// Each tells the reader the outcome in a toast in the given view (none once the view is gone);
// accepted blocks and deletes are posted, with the post, for the forum lists.
class PostDetailActions
{
public:
    // What a block says while it goes, when it is done and when it failed.
    struct BlockTexts
    {
        QString busy;
        QString done;
        QString failed;
    };
    // Starts a report whose answer says whether it was taken.
    using ReportRequest = std::function<void(JurvanSDLibraryBase::ResultBlock result)>;

    static inline const QString DidBlockPostUserNotification = QStringLiteral("kPostDetailDidBlockPostUser");
    static inline const QString DidDestroyPostNotification = QStringLiteral("kPostDetailDidDestroyPost");
    static inline const QString DeleteQuestion = QStringLiteral("是否删除帖子?");

    PostDetailActions() = delete;

    // Shows the More sheet the signed-in reader's role gives for the post; chosen gets the item
    // picked ("取消" picks none). Null, and nothing shown, for a role without a menu. The caller
    // owns the sheet.
    static pf::ActionSheet *showMoreSheet(const JurvanPost &post, pf::View *view,
                                          std::function<void(PostDetailMoreMenu::Action)> chosen);
    static void informPost(const std::shared_ptr<JurvanPost> &post, pf::View *view);
    // "努力举报中…", then "成功举报，感谢您的支持！" or "举报失败，请重试～".
    static void report(const ReportRequest &request, pf::View *view);
    // Also for a post without an author id: the request then fails at once, so the busy toast
    // always ends.
    static void blockUserWithPost(const std::shared_ptr<JurvanPost> &post, pf::View *view);
    // answered gets whether the block was accepted; an empty user id fails at once.
    static void blockUser(const QString &userId, pf::View *view, const BlockTexts &texts,
                          std::function<void(bool blocked)> answered);
    // A delete cannot be undone: it goes out only once the reader confirms DeleteQuestion.
    // destroyed runs after an accepted delete (the page closes itself).
    static void destroyPost(const std::shared_ptr<JurvanPost> &post, pf::View *view, std::function<void()> destroyed);

    // Presents the editor of that class, modally in a stack of its own, to publish the post
    // with the post type; the column the user last posted to goes with it only while it is still
    // one the user may post to.
    static void presentDeliverEditor(pf::ViewController *presenter, const QString &editorClass,
                                     const std::shared_ptr<JurvanPost> &post, int postType);

    // Only a dictionary whose "result" is 0 is an accepted delete: an error envelope without
    // "result" is not.
    static bool isAcceptedDeleteReply(const QJsonValue &reply);

private:
    static void destroyConfirmedPost(const std::shared_ptr<JurvanPost> &post, const QPointer<pf::View> &target,
                                     std::function<void()> destroyed);
};
