#pragma once

#include "Platform/UI/View.h"

#include <QString>

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One choice of the create-product pop-up: an icon and a title side by side, centred together in
// a white 160 × 60 tile.
class CreateProductTypeSelectItemView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal Width = 160;
    static constexpr qreal Height = 60;
    static constexpr qreal IconSide = 40;
    static constexpr qreal IconTitleGap = 10;

    CreateProductTypeSelectItemView(const QString &imageName, const QString &title, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *titleLabel() const { return m_titleLabel; }

private:
    pf::ImageView *m_imageView;
    pf::Label *m_titleLabel;
};
