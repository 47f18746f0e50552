#pragma once

#include "UICommon/Cells/JurvanCellView.h"

#include <QColor>

class EssenceTimeIntervalCellView;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The picture of a featured card, 16:9 across the width: the price over a dark shade at the
// bottom left, a "团" tag for group buys and a countdown strip for flash sales at the top right.
// Its countdown stops when it goes.
class EssenceImageCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static inline const QString GroupTagText = QStringLiteral("团");
    static inline const QString ShadeImageName = QStringLiteral("image-shade");
    static constexpr qreal kShadeHeight = 110;
    static constexpr qreal kTagSide = 30;

    explicit EssenceImageCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~EssenceImageCellView() override;

    pf::Label *tagLabel() const { return m_tagLabel; }
    pf::ImageView *shadowImageView() const { return m_shadowImageView; }
    EssenceTimeIntervalCellView *timeIntervalCellView() const { return m_timeIntervalCellView; }

    // An image id; null keeps the placeholder.
    void setImage(const QString &imageId);
    void setPrice(double price, double originPrice);
    void setGroupBuyingHidden(bool hidden);
    void setCountHidden(bool hidden);
    void setCountTitle(const QString &title);
    void setCountBackgroundColor(const QColor &color);
    void setCountTimeInterval(double seconds);
    void startCounting();
    void stopCounting();

    // The width (the application frame's for 0) by its 16:9 height.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_tagLabel;
    pf::ImageView *m_shadowImageView;
    EssenceTimeIntervalCellView *m_timeIntervalCellView;
};
