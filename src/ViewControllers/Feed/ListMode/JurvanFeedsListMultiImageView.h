#pragma once

#include "Platform/UI/View.h"

#include <QList>

#include <memory>

class JurvanArticle;

namespace pf {
class ImageView;
} // namespace pf

// A row of three framed pictures, 285 x 65: each 85 x 65 in a half-point frame of colour "k",
// 100 points apart, showing the first three image ids of an article.
class JurvanFeedsListMultiImageView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kWidth = 285;
    static constexpr qreal kHeight = 65;
    static constexpr qreal kImageWidth = 85;
    static constexpr qreal kImageStep = 100;

    // Keeps the origin; the size is always 285 x 65.
    explicit JurvanFeedsListMultiImageView(const QPointF &origin = {}, QWidget *parent = nullptr);

    static QSizeF size() { return QSizeF(kWidth, kHeight); }

    // Nothing for the article already shown (the same object).
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    pf::View *wrapView() const { return m_wrapView; }
    QList<pf::ImageView *> innerImageViews() const { return m_innerImageViews; }

private:
    pf::View *m_wrapView;
    std::shared_ptr<JurvanArticle> m_article;
    QList<pf::ImageView *> m_innerImageViews;
};
