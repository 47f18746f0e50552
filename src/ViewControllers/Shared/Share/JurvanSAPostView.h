#pragma once

#include "ViewControllers/Shared/Share/ShareActionView.h"

#include <memory>

class JurvanPost;

// The share panel of a screen that shares a post: it carries the post for the screen's target
// calls, which read it back from the panel they receive.
class JurvanSAPostView : public ShareActionView
{
    Q_OBJECT

public:
    using ShareActionView::ShareActionView;

    std::shared_ptr<JurvanPost> post() const { return m_post; }
    void setPost(const std::shared_ptr<JurvanPost> &post) { m_post = post; }

private:
    std::shared_ptr<JurvanPost> m_post;
};
