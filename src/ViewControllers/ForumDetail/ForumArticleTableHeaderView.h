#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

// The post page's table header: the holder of a received banner on top (only when the
// application shows ads; 0 high until a banner arrives), the post's body below it. The page
// sizes the header from the body's height and the holder's.
class ForumArticleTableHeaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kBannerHeight = 50;

    explicit ForumArticleTableHeaderView(QWidget *parent = nullptr);

    pf::View *adContainerView() const { return m_adContainerView; }
    pf::View *articleView() const { return m_articleView; }
    // The header takes the body and lays it out under the banner holder.
    void setArticleView(pf::View *body);
    // Puts the banner into the holder, the screen's width and 50 high.
    void addAdBanner(pf::View *banner);
    qreal adHeight() const;

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::View> m_adContainerView;
    QPointer<pf::View> m_articleView;
};
