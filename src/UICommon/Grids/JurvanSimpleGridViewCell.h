#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Images/Image.h"

#include <memory>

class JurvanSimpleGridItem;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// An icon of a simple grid: a square picture above a one-line caption cut in the middle.
// Subclasses answer their own placeholder.
class JurvanSimpleGridViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal CaptionWidth = 110;
    static constexpr qreal CaptionGap = 3;

    explicit JurvanSimpleGridViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // Shown until the picture arrives; none in this class.
    virtual pf::Image placeholderImage() const { return {}; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    std::shared_ptr<JurvanSimpleGridItem> item() const { return m_item; }
    // The very same item again changes nothing.
    void setItem(const std::shared_ptr<JurvanSimpleGridItem> &item);
    qreal defaultImageViewDimension() const { return m_dimension; }
    void setDefaultImageViewDimension(qreal dimension) { m_dimension = dimension; }

protected:
    void layoutSubviews() override;

private:
    void loadPicture();

    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    std::shared_ptr<JurvanSimpleGridItem> m_item;
    qreal m_dimension = 40;
};
