#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/Foundation/SerialQueue.h"
#include "Platform/UI/View.h"
#include "ViewControllers/CodeScanner/CodeScannerSymbol.h"
#include "ViewControllers/CodeScanner/CodeScannerViewDelegate.h"

#include <QElapsedTimer>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CodeScannerDecoder;
class QVideoFrame;

namespace pf {
class Label;
class VideoFrameSource;
class VideoFrameView;
} // namespace pf

// The camera's live picture, darkened around the capture rectangle, read for codes. Frames are
// decoded on one serial worker, at most kFramesPerSecond, and a frame that comes while one is
// being decoded is dropped. The whole picture is read, not only the rectangle. The first code
// found stops the camera and is reported once: later results are ignored until the camera is
// started again. Without a camera (and without the setting's pictures) the picture stays dark
// and says so in the capture rectangle.
class CodeScannerView : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kFramesPerSecond = 10;
    static constexpr qreal kOverlayAlpha = 0.4;
    static inline const QString NoCameraText = QStringLiteral("未检测到摄像头");

    CodeScannerView(const QRectF &frame, const QRectF &captureRect, QWidget *parent = nullptr);
    ~CodeScannerView() override;

    CodeScannerViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CodeScannerViewDelegate *delegate) { m_delegate = delegate; }
    QRectF captureRect() const { return m_captureRect; }
    bool ignoreBarCode() const;
    // Read by each frame decoded after the change.
    void setIgnoreBarCode(bool ignore);

    // The capture session: the screen starts and stops it; the view stops it after a report.
    void startRunning();
    void stopRunning();
    bool isRunning() const;

    pf::VideoFrameView *previewView() const { return m_preview; }
    // Shown only when there is no camera.
    pf::Label *noCameraLabel() const { return m_noCameraLabel; }
    // Top, left, right, bottom.
    const std::array<pf::View *, 4> &overlayViews() const { return m_overlays; }

protected:
    void layoutSubviews() override;

private:
    void frameArrived(const QVideoFrame &frame);
    void frameDecoded(int run, const std::optional<CodeScannerSymbol> &symbol);

    QRectF m_captureRect;
    pf::DelegatePointer<CodeScannerViewDelegate> m_delegate;
    std::unique_ptr<pf::VideoFrameSource> m_source;
    pf::VideoFrameView *m_preview;
    pf::Label *m_noCameraLabel;
    std::array<pf::View *, 4> m_overlays{};
    std::shared_ptr<CodeScannerDecoder> m_decoder;
    // Counts the starts, so that a result of an earlier run is dropped.
    int m_run = 0;
    bool m_reported = false;
    bool m_decoding = false;
    QElapsedTimer m_sinceLastDecode;
    pf::SerialQueue m_worker;
};
