#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/View.h"

#include <optional>

// The compose screen's picture drawn as a photo pinned to the page: a thin white border, a soft
// shadow and a paper clip standing out above its top-right corner. A new picture shows after the
// next layout pass. GUI thread.
class JurvanClipperImageView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kClipWidth = 14.5;
    static constexpr qreal kClipHeight = 33.5;

    explicit JurvanClipperImageView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // Kept until the next layout moves it into the inner view.
    void setImage(const pf::Image &image);
    // The picture shown now.
    pf::Image image() const;

    pf::ImageView *innerImageView() const { return m_innerImageView; }
    pf::View *borderView() const { return m_borderView; }
    pf::ImageView *clipperImageView() const { return m_clipperImageView; }

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_innerImageView;
    pf::View *m_borderView;
    pf::ImageView *m_clipperImageView;
    std::optional<pf::Image> m_innerImage;
};
