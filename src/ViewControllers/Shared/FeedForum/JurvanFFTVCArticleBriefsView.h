#pragma once

#include "Platform/UI/View.h"

#include <QRectF>

#include <memory>

class JurvanArticle;
class JurvanFFTVCArticleBriefsViewDelegate;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The one-line author row of a post, 13 points high: a round avatar and the author's name (a tap
// area), the relative time, a comment icon and the comment count at the right edge (another tap
// area). Touches outside the two areas go to the row behind. The icon stands beside the count
// label, 4 points left of it.
class JurvanFFTVCArticleBriefsView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 13;
    static constexpr qreal kFontSize = 11;

    explicit JurvanFFTVCArticleBriefsView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // An article equal to the one shown (or the very record) only redraws its comment count.
    virtual void setArticle(const std::shared_ptr<JurvanArticle> &article);
    void setSearchResultArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const { return m_article; }

    JurvanFFTVCArticleBriefsViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(JurvanFFTVCArticleBriefsViewDelegate *delegate) { m_delegate = delegate; }

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::Label *commentCountLabel() const { return m_commentCountLabel; }
    pf::ImageView *commentIconImageView() const { return m_commentIconImageView; }
    QRectF userAreaRect() const { return m_userAreaRect; }
    QRectF commentAreaRect() const { return m_commentAreaRect; }

    // The given width (the application frame's when 0) and 13.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    bool pointInside(const QPointF &point) const override;
    // A tap at the point (view coordinates): the author area wins where the two overlap.
    void tapAt(const QPointF &point);

protected:
    void layoutSubviews() override;

private:
    void showCommentsCount(const JurvanArticle &article);

    pf::View *m_ringView;
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::Label *m_commentCountLabel;
    pf::ImageView *m_commentIconImageView;
    std::shared_ptr<JurvanArticle> m_article;
    JurvanFFTVCArticleBriefsViewDelegate *m_delegate = nullptr;
    QRectF m_userAreaRect;
    QRectF m_commentAreaRect;
};
