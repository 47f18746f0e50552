/*
 * Carries out the menu actions on a post through static calls that keep no state of their own
 * between calls. Answers reach callbacks that hold the post by shared pointer and the view by
 * QPointer, so an outcome is still handled after the view is gone, only without its toast.
 * Accepted blocks and deletes then go to the notification center with the post as payload.
 */
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/View.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <QJsonObject>
#include <QVariant>

namespace {

constexpr unsigned kCenter = JVSDUtilitiesToast::kGravityCenter;

void toast(const QPointer<pf::View> &view, const QString &text)
{
    if (view)
        JVSDUtilitiesToast::showToastInView(view, text, 2.0f, kCenter);
}

// The removal call names no view, so this check is what makes an answer that outlives its page
// leave the current toast alone.
void endBusyToast(const QPointer<pf::View> &view)
{
    if (view)
        JVSDUtilitiesToast::removeToastFromParentView();
}

void postWithPost(const QString &name, const std::shared_ptr<JurvanPost> &post)
{
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(pf::CodingPtr(post)));
}

} // namespace

pf::ActionSheet *PostDetailActions::showMoreSheet(const JurvanPost &post, pf::View *view,
                                                  std::function<void(PostDetailMoreMenu::Action)> chosen)
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    const auto items =
        PostDetailMoreMenu::itemsFor(PostDetailMoreMenu::readerOf(post, user.get(), JVSDUtilities::isAnonymouseUser()));
    if (!items)
        return nullptr;
    // The position in actions must match the button index the sheet reports: the destructive entry
    // first if there is one, then the others in order. For an editor who is signed in and shares
    // neither id nor name with the author, the list is Destroy, Deliver, Block, so index 1 chooses
    // Deliver. Without a destructive entry, Inform moves to index 0.
    QList<PostDetailMoreMenu::Action> actions;
    QStringList others;
    if (items->destructive)
        actions.append(items->destructive->action);
    for (const auto &entry : items->others) {
        actions.append(entry.action);
        others.append(entry.title);
    }
    auto *sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"),
                                      items->destructive ? items->destructive->title : QString(), others);
    sheet->setDismissHandler([actions, chosen = std::move(chosen)](int index) {
        // An index outside the list chooses nothing, which is how cancelling stays without effect.
        if (index >= 0 && index < actions.size())
            chosen(actions[index]);
    });
    sheet->showInView(view);
    return sheet;
}

void PostDetailActions::informPost(const std::shared_ptr<JurvanPost> &post, pf::View *view)
{
    if (!post)
        return;
    report([postId = post->postId](JurvanSDLibraryBase::ResultBlock result) {
        JurvanSDLibrarySession::informPostId(postId, std::move(result));
    }, view);
}

void PostDetailActions::report(const ReportRequest &request, pf::View *view)
{
    QPointer<pf::View> target(view);
    if (view)
        JVSDUtilitiesToast::showToastInView(view, QStringLiteral("努力举报中…"), kCenter);
    // Success needs both the flag and the absence of an error: true together with an error is
    // still told as a failure.
    request([target](bool succeeded, const std::optional<pf::Error> &error) {
        endBusyToast(target);
        toast(target, succeeded && !error ? QStringLiteral("成功举报，感谢您的支持！") : QStringLiteral("举报失败，请重试～"));
    });
}

void PostDetailActions::blockUserWithPost(const std::shared_ptr<JurvanPost> &post, pf::View *view)
{
    if (!post)
        return;
    // The callback holds the post itself, not just its author id, because the notification sent
    // after an accepted block carries the object.
    blockUser(post->postUserId, view, {QStringLiteral("拉黑中…"), QStringLiteral("拉黑成功"), QStringLiteral("拉黑失败")},
              [post](bool blocked) {
                  if (blocked)
                      postWithPost(DidBlockPostUserNotification, post);
              });
}

void PostDetailActions::blockUser(const QString &userId, pf::View *view, const BlockTexts &texts,
                                  std::function<void(bool blocked)> answered)
{
    QPointer<pf::View> target(view);
    if (view)
        JVSDUtilitiesToast::showToastInView(view, texts.busy, kCenter);
    JurvanSDLibraryProfile::executeContribBlockWithUserId(
        userId, QVariant(), [target, texts, answered = std::move(answered)](const QVariantMap &result) {
            endBusyToast(target);
            // Only the presence of an "error" key marks a refusal, whatever its value; an empty
            // map therefore counts as blocked.
            const bool blocked = !result.contains(QStringLiteral("error"));
            toast(target, blocked ? texts.done : texts.failed);
            if (answered)
                answered(blocked);
        });
}

void PostDetailActions::destroyPost(const std::shared_ptr<JurvanPost> &post, pf::View *view,
                                    std::function<void()> destroyed)
{
    if (!post)
        return;
    QPointer<pf::View> target(view);
    BlockAlert::show(QString(), DeleteQuestion, {QStringLiteral("取消"), {}},
                     {{QStringLiteral("删除"), [post, target, destroyed = std::move(destroyed)] {
                           destroyConfirmedPost(post, target, destroyed);
                       }}});
}

void PostDetailActions::destroyConfirmedPost(const std::shared_ptr<JurvanPost> &post, const QPointer<pf::View> &target,
                                             std::function<void()> destroyed)
{
    const QString failed = QStringLiteral("删除失败，请重试");
    // A reply that arrives can still be a refusal, so it is checked before anything is announced;
    // a refusal and a failed request show the same text.
    JurvanSDLibrarySession::destroyPost(
        post->postId,
        [target, post, failed, destroyed = std::move(destroyed)](const auto &, const QJsonValue &reply) {
            if (!isAcceptedDeleteReply(reply)) {
                toast(target, failed);
                return;
            }
            // The toast and the notification come before destroyed, since that callback may close
            // the page and take the view with it.
            toast(target, QStringLiteral("删除成功"));
            postWithPost(DidDestroyPostNotification, post);
            if (destroyed)
                destroyed();
        },
        [target, failed](const auto &, const pf::Error &) { toast(target, failed); });
}

void PostDetailActions::presentDeliverEditor(pf::ViewController *presenter, const QString &editorClass,
                                             const std::shared_ptr<JurvanPost> &post, int postType)
{
    // Until release() below, the smart pointer owns the editor, so returning here for want of a
    // presenter also frees one already made.
    auto editor = ScreenByName::make(editorClass);
    if (!editor || !presenter)
        return;
    editor->setHidesBottomBarWhenPushed(true);
    ScreenByName::set(editor.get(), "post", QVariant::fromValue<pf::CodingPtr>(post));
    const auto lastClip = JurvanSDLibraryAccount::lastPostClip();
    // Clips are matched by clipId, not by pointer, and the remembered clip is handed over, not the
    // column that matched. With editable columns A and B, a last clip B sets "postClip"; a last
    // clip C leaves it unset.
    if (lastClip) {
        for (const auto &column : JurvanAppStatus::sharedInstance().editableColumns()) {
            if (column && column->clipId == lastClip->clipId) {
                ScreenByName::set(editor.get(), "postClip", QVariant::fromValue<pf::CodingPtr>(lastClip));
                break;
            }
        }
    }
    ScreenByName::set(editor.get(), "postType", postType);
    auto *stack = new JurvanNavigationController(editor.release());
    stack->setHidesBottomBarWhenPushed(true);
    presenter->presentViewController(stack, true);
}

bool PostDetailActions::isAcceptedDeleteReply(const QJsonValue &reply)
{
    const QJsonValue result = reply.toObject().value(QStringLiteral("result"));
    return reply.isObject() && result.isDouble() && result.toDouble() == 0;
}
