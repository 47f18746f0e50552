#pragma once

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>

class JurvanPost;

namespace pf {
class View;
} // namespace pf

// What the post page's More menu does with a post: report it, block its author, delete it.
// Each tells the reader the outcome in a toast in the given view (none once the view is gone);
// accepted blocks and deletes are posted, with the post, for the forum lists.
class PostDetailActions
{
public:
    static inline const QString DidBlockPostUserNotification = QStringLiteral("kPostDetailDidBlockPostUser");
    static inline const QString DidDestroyPostNotification = QStringLiteral("kPostDetailDidDestroyPost");

    PostDetailActions() = delete;

    static void informPost(const std::shared_ptr<JurvanPost> &post, pf::View *view);
    // Also for a post without an author id: the request then fails at once, so the busy toast
    // always ends.
    static void blockUserWithPost(const std::shared_ptr<JurvanPost> &post, pf::View *view);
    // destroyed runs after an accepted delete (the page closes itself).
    static void destroyPost(const std::shared_ptr<JurvanPost> &post, pf::View *view, std::function<void()> destroyed);

    // Only a dictionary whose "result" is 0 is an accepted delete: an error envelope without
    // "result" is not.
    static bool isAcceptedDeleteReply(const QJsonValue &reply);
};
