#pragma once

#include "Platform/UI/View.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A picture with a text below it, both centred, for notices such as empty lists. The caller
// sets the picture and the text; the view tells how tall it must be for a width. GUI thread.
class JurvanIndicatorView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal DefaultInterstitialGap = 18;

    explicit JurvanIndicatorView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    qreal interstitialGap() const { return m_gap; }
    void setInterstitialGap(qreal gap);

    // The picture fitted into the size with its aspect; its own size for a zero size; zero
    // without a picture.
    QSizeF sizeThatImageViewFits(const QSizeF &size) const;
    // A width of 0 means the application frame's width; a picture narrower than the width
    // narrows the answer to it.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    qreal m_gap = DefaultInterstitialGap;
};
