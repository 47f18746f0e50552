#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"

#include <QPointer>
#include <QString>

// The spinner of the load-more footer: instead of the platform's wheel it turns an image of its
// own, the grey loading arrow, once per second. 12 points square unless given a size.
class JurvanActivityIndicatorView : public pf::ActivityIndicator
{
    Q_OBJECT

public:
    static constexpr qreal kDefaultSide = 12;
    static inline const QString AnimationKey = QStringLiteral("JurvanActivityIndicatorViewAnimationKey");

    explicit JurvanActivityIndicatorView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    void setActivityIndicatorImage(const pf::Image &image);

    void startAnimating() override;
    void stopAnimating() override;
    bool isAnimating() const override;
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    // Nothing of the platform's wheel is drawn.
    void draw(QPainter &painter) override { Q_UNUSED(painter); }

private:
    QPointer<pf::ImageView> m_imageView;
};
