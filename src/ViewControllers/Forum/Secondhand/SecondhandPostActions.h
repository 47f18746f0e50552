#pragma once

#include <memory>

class JurvanArticle;

namespace pf {
class View;
} // namespace pf

// Deleting and reporting a second-hand post, for its page and the feed. Each says the outcome
// in a 2-second toast in the given view (none once the view is gone). An accepted delete is
// posted with the post (JurvanSHArticleDetailViewControllerDidDestroyArticleNotification), so
// that every list showing it drops it. The post is the one given at the call, whatever a
// reused row shows by the time the answer comes.
class SecondhandPostActions
{
public:
    SecondhandPostActions() = delete;

    // GET "user/removeItem" with the post's item id; accepted only for "code" 0, a refusal says
    // the server's non-empty "message", else "删除失败".
    static void remove(const std::shared_ptr<JurvanArticle> &article, pf::View *view);
    // POST "user/inform" (a post) with the post's article id: "努力举报中…", then the answer.
    static void inform(const std::shared_ptr<JurvanArticle> &article, pf::View *view);
};
