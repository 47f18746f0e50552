#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <memory>

class JurvanArticle;
class RLBAttributedLabel;

namespace pf {
class GestureRecognizer;
class ImageView;
class Label;
} // namespace pf

// A tile of the image waterfall: the cover picture over the whole tile and a dark band at its
// bottom with the title (two lines at most), the heat (comments plus likes) and the picture
// count. A long press asks the feed screen to delete the article.
class ImageFlowCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("Cell");
    static constexpr qreal kCoverRequestWidth = 300;

    explicit ImageFlowCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    // Nothing for the article already shown (the same object).
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const { return m_article; }

    pf::ImageView *imageView() const { return m_imageView; }
    pf::View *titleBgView() const { return m_titleBgView; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    pf::ImageView *articleHotImageView() const { return m_articleHotImageView; }
    pf::Label *articleHotLabel() const { return m_articleHotLabel; }
    pf::Label *imageCountLabel() const { return m_imageCountLabel; }

    void longPressed(pf::GestureRecognizer *recognizer);

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanArticle> m_article;
    pf::ImageView *m_imageView;
    pf::View *m_titleBgView;
    RLBAttributedLabel *m_titleLabel;
    pf::ImageView *m_articleHotImageView;
    pf::Label *m_articleHotLabel;
    pf::Label *m_imageCountLabel;
};
