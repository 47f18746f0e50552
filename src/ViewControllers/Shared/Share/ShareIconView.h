#pragma once

#include "Platform/UI/CollectionViewCell.h"

class ShareCategory;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One target of the share panel: a round 50-point icon with its name under it. GUI thread.
class ShareIconView : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kIconSide = 50;
    static constexpr qreal kLabelGap = 5;

    explicit ShareIconView(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    ShareCategory *shareCat() const { return m_shareCat; }
    // A category with the id already shown changes nothing.
    void setShareCat(ShareCategory *category);

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    ShareCategory *m_shareCat = nullptr;
};
