#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/RawTouchHandler.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <QPointer>
#include <QString>

#include <variant>

class TapDetectedImageViewDataSource;
class TapDetectedImageViewDelegate;

// One picture that the reader can zoom (pinch between 1× and 8×, double tap to 1.5× around the
// finger and back). It tells a single tap, a double tap, a two-finger tap and a long press apart
// from its raw touches; a single tap is reported 0.35 s after the lift, so that a second tap can
// still make it a double tap. The data source places the picture after every layout.
class TapDetectedImageView : public pf::ScrollView, public pf::ScrollViewDelegate, public pf::RawTouchHandler
{
    Q_OBJECT

public:
    // An image, a server image id, or a record (a server image or a draft's picture).
    using Picture = std::variant<pf::Image, QString, pf::CodingPtr>;

    static constexpr std::chrono::milliseconds kSingleTapDelay{350};
    static constexpr qreal kMaximumZoomScale = 8.0;
    static constexpr float kDoubleTapZoomInScale = 1.5f;
    static constexpr float kDoubleTapZoomOutScale = 2.0f / 3.0f;

    TapDetectedImageView(const QRectF &frame, TapDetectedImageViewDataSource *dataSource, QWidget *parent = nullptr);

    TapDetectedImageViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TapDetectedImageViewDataSource *dataSource) { m_dataSource = dataSource; }
    TapDetectedImageViewDelegate *tapDelegate() const { return m_tapDelegate; }
    void setTapDelegate(TapDetectedImageViewDelegate *delegate) { m_tapDelegate = delegate; }

    QString imageId() const { return m_imageId; }
    void setImageId(const QString &imageId);
    void setPicture(const Picture &picture);
    // Made on first use, filling the view, aspect-fit.
    pf::ImageView *backgroundImageView();
    pf::ActivityIndicator *loadingView() const { return m_loadingView; }
    QPointF tapLocation() const { return m_tapLocation; }

    // Hides View::setFrame on purpose: a page view that is placed again (reused, rotated) always
    // comes back unzoomed with the picture filling it.
    void setFrame(const QRectF &frame);

    // Centres a frame in the bounds on each axis where it is smaller, keeping its size.
    static QRectF centeredFrame(const QRectF &frame, const QSizeF &boundSize);
    // The rectangle that a zoom by `scale` about `center` shows.
    QRectF zoomRectForScale(float scale, const QPointF &center) const;

    pf::View *viewForZoomingInScrollView(pf::ScrollView *scrollView) override;
    void rawTouchesBegan(const QList<pf::RawTouch> &touches, int viewTouchCount) override;
    void rawTouchesEnded(const QList<pf::RawTouch> &touches, int viewTouchCount) override;
    void rawTouchesCancelled() override;

protected:
    void layoutSubviews() override;

private:
    void loadImageId(const QString &imageId);
    void addSubLoadingView();
    void removeSubLoadingView();
    void pictureArrived();
    void twoFingerTouchEnded(const QList<pf::RawTouch> &touches, bool allEnded);
    void handleSingleTap();
    void handleDoubleTap();
    void handleTwoFingerTap();
    void resetTouchState();

    TapDetectedImageViewDataSource *m_dataSource = nullptr;
    TapDetectedImageViewDelegate *m_tapDelegate = nullptr;
    QString m_imageId;
    QPointer<pf::ImageView> m_backgroundImageView;
    QPointer<pf::ActivityIndicator> m_loadingView;
    pf::Timer m_singleTapTimer;
    QPointF m_tapLocation;
    bool m_multipleTouches = false;
    bool m_twoFingerTapIsPossible = true;
};
