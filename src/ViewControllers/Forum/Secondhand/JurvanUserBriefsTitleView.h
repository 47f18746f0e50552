#pragma once

#include "Platform/UI/View.h"

class JurvanTagLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The author row of a card, always 35 high: a round 34-point avatar in a hairline ring, the name
// (bold 14, skin "a") followed 5 points later by the level badge, and the time line (10, skin "b")
// under the name. A long name is cut so that the badge still ends at the row's right edge. The
// owner sets the texts and marks the row for layout.
class JurvanUserBriefsTitleView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 35;
    static constexpr qreal kTextLeft = 42; // the avatar and 7 points
    static constexpr qreal kTagGap = 5;

    explicit JurvanUserBriefsTitleView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    JurvanTagLabel *tagLabel() const { return m_tagLabel; }

    // A null or empty id leaves the placeholder.
    void setImageId(const QString &imageId);
    // At most the given width (the screen's when 0): room for the longer of name and time line.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    pf::View *ringView() const;

    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    JurvanTagLabel *m_tagLabel;
    pf::Label *m_detailTextLabel;
};
