#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

#include <memory>

class JurvanArticle;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The time-and-heat row of the list rows: the relative publication time on the left, the heat
// (comments plus likes) with its icon on the right; no heat text while the heat is 0.
class JurvanFeedsListTimeView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kFontSize = 11;
    static constexpr qreal kHeatIconWidth = 9;
    static constexpr qreal kHeatIconHeight = 8;
    static constexpr qreal kHeatIconGap = 3;

    explicit JurvanFeedsListTimeView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // Nothing for the article already shown (the same object).
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const { return m_article; }

    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::ImageView *heatImageView() const { return m_heatImageView; }
    pf::Label *heatLabel() const { return m_heatLabel; }

    // The tight row: the heat right after the time text; the zero size without an article.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_timeLabel;
    pf::ImageView *m_heatImageView;
    pf::Label *m_heatLabel;
    std::shared_ptr<JurvanArticle> m_article;
};
