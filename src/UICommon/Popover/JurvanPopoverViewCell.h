#pragma once

#include "Platform/UI/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One row of a popover list: an optional image at the left and the title in white, centred.
class JurvanPopoverViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal ImageSide = 20;
    static constexpr qreal ImageInset = 10;

    explicit JurvanPopoverViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::ImageView *imageView() const { return m_imageView; }

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    pf::ImageView *m_imageView;
};
