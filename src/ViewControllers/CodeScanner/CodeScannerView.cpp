/*
 * Shows camera frames, hands some of them to a worker for decoding and passes the first code to
 * the delegate. A frame goes from the preview's sink to frameArrived, through the worker, and back
 * by the main queue to frameDecoded. The worker gets copies of what it needs, while the flags and
 * the run number are used only outside its decoding step.
 */
#include "ViewControllers/CodeScanner/CodeScannerView.h"

#include "Platform/Device/VideoFrameSource.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Media/VideoFrameView.h"
#include "ViewControllers/CodeScanner/CodeScannerDecoder.h"

#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr qreal kNoCameraFontSize = 15;

} // namespace

CodeScannerView::CodeScannerView(const QRectF &frame, const QRectF &captureRect, QWidget *parent)
    : pf::View(frame, parent), m_captureRect(captureRect), m_source(pf::VideoFrameSource::make()),
      m_preview(new pf::VideoFrameView), m_noCameraLabel(new pf::Label),
      m_decoder(std::make_shared<CodeScannerDecoder>(false))
{
    m_preview->setFrame(bounds());
    m_preview->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // A camera's picture before its first frame, and all there is without a camera.
    m_preview->setBackgroundColor(Qt::black);
    // Subviews stack in the order they are added: picture, dark strips, then the label, which
    // would be dimmed if it lay under the strips.
    addSubview(m_preview);
    for (pf::View *&overlay : m_overlays) {
        overlay = new pf::View;
        overlay->setBackgroundColor(QColor::fromRgbF(0, 0, 0, kOverlayAlpha));
        addSubview(overlay);
    }
    m_noCameraLabel->setText(NoCameraText);
    m_noCameraLabel->setTextColor(Qt::white);
    m_noCameraLabel->setFont(pf::Font::system(kNoCameraFontSize));
    m_noCameraLabel->setTextAlignment(pf::TextAlignment::Center);
    m_noCameraLabel->setHidden(m_source->hasPicture());
    addSubview(m_noCameraLabel);
    m_source->setVideoSink(m_preview->videoSink());
    // Connected before the start below, so that the first frame is not missed. Making the view
    // thus already starts the source.
    connect(m_preview->videoSink(), &QVideoSink::videoFrameChanged, this, &CodeScannerView::frameArrived);
    startRunning();
}

CodeScannerView::~CodeScannerView() = default;

bool CodeScannerView::ignoreBarCode() const
{
    return m_decoder->ignoresBarCode();
}

// A decode under way keeps the old decoder alive through its shared pointer, and its result still
// counts, since the run number stays the same.
void CodeScannerView::setIgnoreBarCode(bool ignore)
{
    // A new decoder rather than a changed one: the worker may be using the old one.
    if (ignore != ignoreBarCode())
        m_decoder = std::make_shared<CodeScannerDecoder>(ignore);
}

void CodeScannerView::startRunning()
{
    ++m_run;
    m_reported = false;
    m_source->start();
}

void CodeScannerView::stopRunning()
{
    // Stepped here as well as at the start: a frame taken in run 1 is stale once a stop makes it
    // 2, even before a restart makes it 3.
    ++m_run;
    m_source->stop();
}

bool CodeScannerView::isRunning() const
{
    return m_source->isRunning();
}

void CodeScannerView::layoutSubviews()
{
    m_preview->setFrame(bounds());
    m_noCameraLabel->setFrame(m_captureRect.isNull() ? bounds() : m_captureRect);
    if (m_captureRect.isNull())
        return;
    // QRectF's right and bottom are exact sums, so the strips meet without overlapping, which
    // would darken twice. In 320 by 436 with a window at (40, 48) sized 240 by 300, the side
    // strips are 40 wide and the bottom one starts at 348 and is 88 high.
    const QRectF r = m_captureRect;
    const qreal w = bounds().width();
    const qreal h = bounds().height();
    m_overlays[0]->setFrame(QRectF(0, 0, w, r.top()));
    m_overlays[1]->setFrame(QRectF(0, r.top(), r.left(), r.height()));
    m_overlays[2]->setFrame(QRectF(r.right(), r.top(), w - r.right(), r.height()));
    m_overlays[3]->setFrame(QRectF(0, r.bottom(), w, h - r.bottom()));
}

void CodeScannerView::frameArrived(const QVideoFrame &frame)
{
    // 1000 / 10 gives 100 ms, counted from the start of the last decode rather than its end. The
    // first frame passes because the timer is not yet valid.
    const bool tooSoon = m_sinceLastDecode.isValid() && m_sinceLastDecode.elapsed() < 1000 / kFramesPerSecond;
    if (!isRunning() || m_reported || m_decoding || tooSoon || !frame.isValid())
        return;
    m_decoding = true;
    m_sinceLastDecode.start();
    // The worker never uses the view itself; the guarded pointer is tested only back on the main
    // queue, as the view may be gone by then.
    m_worker.async([decoder = m_decoder, frame, run = m_run, self = QPointer<CodeScannerView>(this)] {
        const std::optional<CodeScannerSymbol> symbol = decoder->decode(CodeScannerDecoder::greyPlane(frame));
        pf::MainQueue::post([self, run, symbol] {
            if (self)
                self->frameDecoded(run, symbol);
        });
    });
}

void CodeScannerView::frameDecoded(int run, const std::optional<CodeScannerSymbol> &symbol)
{
    // Cleared before any return: a stale or empty result must also let the next frame in, or
    // decoding would stop for good.
    m_decoding = false;
    if (!symbol || run != m_run || m_reported || !m_delegate)
        return;
    // Flag and stop come before the delegate call, so a delegate that starts the camera again from
    // inside it is not undone afterwards.
    m_reported = true;
    stopRunning();
    m_delegate->codeScannerView(this, *symbol);
}
