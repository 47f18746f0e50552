#pragma once

#include "Platform/UI/Controls/ActionSheet.h"
#include "ViewControllers/Article/PostDetail/BaseDetailViewController.h"

#include <QPointF>

class JurvanPost;

// The page of one forum post: the base detail page showing the article the post makes of itself
// (always a native body), the author and the post's time (and place, where the application shows
// places) in the header, like, comment, share and More always in the toolbar. More offers by the
// reader's role reporting, blocking the author, deleting and publishing to a column
// (PostDetailMoreMenu, PostDetailActions). Openers set the title "帖子详情" and "post" (by class
// name, or WithArticle with the post as the record). GUI thread.
class PostDetailViewController : public BaseDetailViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr post READ postRecord WRITE setPostRecord)

public:
    static inline const QString ClassName = QStringLiteral("PostDetailViewController");
    static inline const QString Title = QStringLiteral("帖子详情");
    static inline const QString ShareTitle = QStringLiteral("分享帖子");
    static inline const QString MoreImageName = QStringLiteral("image_button_more.png");
    static constexpr QPointF kLikeOrigin{8, 0};
    static constexpr QPointF kCommentOrigin{81, 0};
    static constexpr QPointF kShareOrigin{169, 0};
    static constexpr QPointF kMoreOrigin{251, 0};
    // The post type of the editor that publishes a post to a column.
    static constexpr int kDeliverPostType = 3;

    explicit PostDetailViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanPost> &post() const { return m_post; }
    void setPost(const std::shared_ptr<JurvanPost> &post) { m_post = post; }
    pf::CodingPtr postRecord() const;
    void setPostRecord(const pf::CodingPtr &record);

    // The author and the time (and the place) of the post; none without a post.
    ArticleTitleView *articleTitleView() override;
    bool shareButtonShouldHidden() const override { return false; }
    bool commentButtonShouldHidden() const override { return false; }
    bool likeButtonShouldHidden() const override { return false; }
    void loadToolbarView() override;
    void comment() override;
    void share() override;

    // Moves the toolbar's button with the tag to the origin, keeping its size.
    void adjustToolbarButtonWithTag(int tag, const QPointF &origin);
    void more();
    // The sheet more() showed last, while it is up.
    pf::ActionSheet *moreSheet() const { return m_moreSheet; }
    void informPost(const std::shared_ptr<JurvanPost> &post);
    void blockUserWithPost(const std::shared_ptr<JurvanPost> &post);
    void destroyPost(const std::shared_ptr<JurvanPost> &post);
    void deliverPost(const std::shared_ptr<JurvanPost> &post);

    // "%1的发贴" with the author's name (no gap before "的"); the article's title when the post has no
    // author name.
    static QString headerTitle(const JurvanPost &post, const QString &articleTitle);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadToolbarMoreButton();
    void runMoreAction(int action);

    std::shared_ptr<JurvanPost> m_post;
    QPointer<pf::ActionSheet> m_moreSheet;
};
