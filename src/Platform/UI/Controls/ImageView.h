#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/Images/RemoteImageSlot.h"
#include "Platform/UI/View.h"

#include <QList>

class QTimer;

namespace pf {

// Shows an image placed by its content mode, or plays a list of images as an animation, or
// loads a remote image (see RemoteImageSlot). Touches pass through unless switched on.
class ImageView : public View
{
    Q_OBJECT

public:
    // The phone's values, so that stored numbers keep their meaning.
    enum class ContentMode {
        ScaleToFill = 0,
        ScaleAspectFit = 1,
        ScaleAspectFill = 2,
        Redraw = 3,
        Center = 4,
        Top = 5,
        Bottom = 6,
        Left = 7,
        Right = 8,
        TopLeft = 9,
        TopRight = 10,
        BottomLeft = 11,
        BottomRight = 12,
    };

    explicit ImageView(QWidget *parent = nullptr);
    explicit ImageView(const QRectF &frame, QWidget *parent = nullptr);
    explicit ImageView(const Image &image, QWidget *parent = nullptr);
    ~ImageView() override;

    Image image() const { return m_image; }
    // Setting an image directly also drops a remote load in progress.
    void setImage(const Image &image);
    Image highlightedImage() const { return m_highlightedImage; }
    void setHighlightedImage(const Image &image);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);

    // Where an image of that size is drawn within the bounds for the mode.
    static QRectF imageRect(ContentMode mode, const QSizeF &imageSize, const QRectF &bounds);

    QList<Image> animationImages() const { return m_animationImages; }
    void setAnimationImages(const QList<Image> &images);
    // Seconds for one pass; 0 means 1/30 s per image.
    qreal animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(qreal seconds);
    // 0 repeats without end.
    int animationRepeatCount() const { return m_repeatCount; }
    void setAnimationRepeatCount(int count);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

    void loadImage(const RemoteImageSlot::Request &request);
    void cancelImageLoad();
    const RemoteImageSlot &remoteImage() const { return m_remote; }

    // The image's own size.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void draw(QPainter &painter) override;
    // A rounded picture is kept with its ring drawn in.
    bool drawsBorder() const override;

private:
    void init();
    Image shownImage() const;
    bool drawsRounded() const;
    void advanceFrame();
    void showImage(const Image &image);

    Image m_image;
    Image m_highlightedImage;
    bool m_highlighted = false;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    QList<Image> m_animationImages;
    qreal m_animationDuration = 0;
    int m_repeatCount = 0;
    QTimer *m_animationTimer = nullptr;
    int m_frame = 0;
    int m_passes = 0;
    RemoteImageSlot m_remote;
};

} // namespace pf
