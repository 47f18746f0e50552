#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/Images/ImageLoadOperation.h"
#include "Platform/UI/View.h"

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <QString>

namespace pf {
class ActivityIndicator;
} // namespace pf

// One server image, named by its image id, inside a fixed frame. Until the picture is there it
// shows the tiled placeholder (or a colour) and, in views larger than 50 × 50 points, a grey
// spinner; the loaded picture is redrawn on a worker to the smallest size that covers the view.
// It can draw a rounded border over itself, mask its corners, and frame the picture with the
// stand frame (border styles 11 and 12). GUI thread.
class JurvanImageView : public pf::View
{
    Q_OBJECT

public:
    // The subview that holds the frame image of border styles 11 and 12.
    static constexpr int BorderStyleImageTag = 2013011801;
    // Spinners only in views larger than this on both sides.
    static constexpr qreal LoadingViewMinimumSide = 50;
    static constexpr int DefaultContentMode = int(pf::ImageView::ContentMode::Top);

    explicit JurvanImageView(const QRectF &frame = {}, QWidget *parent = nullptr);
    JurvanImageView(const QRectF &frame, const QColor &color, QWidget *parent = nullptr);
    // Colour, width, corner style and radius stay at their zero values.
    static JurvanImageView *withBorderStyle(const QRectF &frame, qint32 borderStyle, QWidget *parent = nullptr);
    ~JurvanImageView() override;

    // Ignored for a nil or empty id and for one starting "http://"; a zero size asks for the
    // picture at the size the image service stores. Asking again for the id on screen costs
    // nothing; a new id replaces the running load, and a result for an older id is dropped.
    void displayImageId(const QString &imageId, const QSizeF &constrainedSize, int contentMode);
    void displayImageId(const QString &imageId, int contentMode);
    void displayImageId(const QString &imageId);
    void simpleLoadImageId(const QString &imageId) { displayImageId(imageId); }
    // Only for the id the view already holds (set with setImageId without loading).
    void displayDownloadImageId(const QString &imageId);
    // A picture from a file on the device, read and decoded on a worker.
    void displayLocalImageWithURL(const QString &filePath);
    void clearImage();

    pf::Image image() const { return m_imageView->image(); }
    void setImage(const pf::Image &image) { m_imageView->setImage(image); }
    pf::ImageView *imageView() const { return m_imageView; }
    QString imageId() const { return m_imageId; }
    // Remembers an id without loading it.
    void setImageId(const QString &imageId) { m_imageId = imageId; }
    int imageViewContentMode() const { return m_contentMode; }
    void setImageViewContentMode(int mode);
    // Whether the picture of the current id is shown.
    bool imageHasDisplayed() const { return m_imageHasDisplayed; }
    pf::ActivityIndicator *loadingView() const;
    pf::ImageView *borderImageView() const { return m_borderImageView; }
    // The frame of border styles 11 and 12 (tag 2013011801): above the view in its superview,
    // or inside the view while it has none.
    pf::ImageView *borderStyleImageView() const { return m_frameView; }

    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    qint32 cornerStyle() const { return m_cornerStyle; }
    void setCornerStyle(qint32 style);
    qreal cornerRadius() const { return m_cornerRadius; }
    // A positive radius on a square view rounds all four corners.
    void setCornerRadius(qreal radius);
    qint32 borderImageStyle() const { return m_borderImageStyle; }
    void setBorderImageStyle(qint32 style) { m_borderImageStyle = style; }

    // The background the view returns to while no picture is shown: a colour, or the tiled
    // placeholder pattern when the colour is invalid.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color) { m_backColor = color; }
    bool showsBackColor() const { return m_showsBackColor; }

    // The border image of the bounds; null for a width of 0.
    pf::Image drawBorderImageWithBounds(const QColor &color, qreal width, qint32 style, qreal radius) const;
    void setBorderImageView();
    void addSubLoadingView();
    void displayBorderImageByStyle();
    void checkExistedBorderStyleImage();

protected:
    void draw(QPainter &painter) override;

private:
    void init(const QColor &backColor);
    void showBackColor(bool shows);
    void applyCornerMask();
    void imageDidLoad(const QString &requestedId, const pf::Image &image);
    void showRedrawnImage(const QString &requestedId, const pf::Image &image);
    void showLoadedImage(const pf::Image &image);
    void removeLoadingView();
    static bool hasFrameImage(qint32 borderImageStyle);

    pf::ImageView *m_imageView = nullptr;
    QString m_imageId;
    int m_contentMode = DefaultContentMode;
    bool m_imageHasDisplayed = false;
    QPointer<pf::ActivityIndicator> m_loadingView;
    QPointer<pf::ImageView> m_borderImageView;
    QPointer<pf::ImageView> m_frameView;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::white;
    qint32 m_cornerStyle = 3;
    qreal m_cornerRadius = 0;
    qint32 m_borderImageStyle = 0;
    QColor m_backColor;
    bool m_showsBackColor = true;
    pf::Image m_placeholderPattern;
    pf::ImageLoadOperation m_load;
    // Bumped by every border request, so an older drawing that finishes late is dropped.
    quint64 m_borderGeneration = 0;
};
