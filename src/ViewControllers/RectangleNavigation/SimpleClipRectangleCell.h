#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Scrolling/PagingGridViewItem.h"

#include <QPointer>

#include <memory>

class JurvanClip;
class JurvanImageView;

// One tile of the tile grid: the column's icon on a bordered square (skin
// "SimpleClipRectangleCell_ImageBgColor", fallback 0xFFFFFF, border
// "SimpleClipRectangleCell_ImageBorderColor", fallback 0xCDCDCD), its name under it, and a dot
// while the column has something new.
class SimpleClipRectangleCell : public PagingGridViewItem
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("SimpleClipRectangleCell");
    static constexpr qreal kWidth = 96;
    static constexpr qreal kImageSide = 72;
    static constexpr qreal kHeight = 106;

    explicit SimpleClipRectangleCell(QWidget *parent = nullptr);

    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    void reloadBadgeView() override;

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::ImageView *badgeDot() const { return m_badgeDot; }

private:
    std::shared_ptr<JurvanClip> m_clip;
    QPointer<pf::View> m_imageBackground;
    QPointer<JurvanImageView> m_imageView;
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::ImageView> m_badgeDot;
};
