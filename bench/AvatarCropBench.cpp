// The square crop screen with a 12-megapixel photo made in the run, offscreen at 320 × 568 and
// scale 2: each frame pans the photo under the square or pinches it (zoom between 1× and 3×),
// then draws the whole screen; beside a bare QWidget that paints the same photo at the same zoom
// and offset with QPainter (the same square, bands, outline and bar titles), in the same run, the two sides'
// turns interleaved (runPairedScrollFrames). Median and 99th-percentile frame over the bare
// widget's.

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/Shared/AvatarCrop/AvatarCropGeometry.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewController.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "ScrollFrames.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

constexpr QSize kViewport(320, 568);
constexpr qreal kScale = 2;
// Frames of one round: a pan across at 1×, a pinch up to 3×, a pan back at 3×, a pinch down.
constexpr int kRoundFrames = 240;

FrameTimes cropTimes;
FrameTimes bareTimes;

// A photo from a 4000 × 3000 camera, with detail all over so that scaling has work to do.
QImage twelveMegapixelPhoto()
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(40, 150, 70));
    painter.fillRect(photo.rect(), sky);
    painter.setPen(QPen(QColor(250, 240, 200), 6));
    for (int x = 0; x < 4000; x += 80)
        painter.drawLine(x, 0, 4000 - x, 3000);
    return photo;
}

// Where frame t of a round puts the photo, for a square of `side` points.
struct Framing
{
    qreal zoom = 1;
    QPointF offset;
};

Framing framingAt(qreal t, const QSizeF &photo, qreal side)
{
    const int quarter = kRoundFrames / 4;
    const qreal phase = std::fmod(t, quarter) / quarter;
    const int part = int(t) / quarter % 4;
    Framing framing;
    framing.zoom = part == 0 ? 1 : part == 1 ? 1 + 2 * phase : part == 2 ? 3 : 3 - 2 * phase;
    const QSizeF content = AvatarCropGeometry::fittedSize(photo, side) * framing.zoom;
    const QPointF centre = AvatarCropGeometry::centredOffset(content, {side, side});
    const qreal across = part == 0 ? phase : part == 2 ? 1 - phase : part == 1 ? 1 : 0;
    framing.offset = QPointF((content.width() - side) * across, centre.y());
    return framing;
}

// What a bare widget does to show the same: the visible part of the photo scaled into the
// square and the bands beyond it, the bands and the outline over it.
class BareCropWidget : public QWidget
{
public:
    explicit BareCropWidget(QImage photo) : m_photo(std::move(photo)) { resize(kViewport); }
    void frameAt(qreal t)
    {
        m_framing = framingAt(t, m_photo.size(), width());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const auto bands = AvatarCropGeometry::bands(size());
        const QSizeF content = AvatarCropGeometry::fittedSize(m_photo.size(), bands.square.width()) * m_framing.zoom;
        // The photo overhangs the square into the bands, above the bar.
        const QRectF shown = QRectF(bands.square.topLeft() - m_framing.offset, content)
                                 .intersected(QRectF(0, 0, width(), bands.toolbar.top()));
        const qreal pixelsPerPoint = m_photo.width() / content.width();
        const QRectF source((shown.topLeft() - bands.square.topLeft() + m_framing.offset) * pixelsPerPoint,
                            shown.size() * pixelsPerPoint);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shown, m_photo, source);
        painter.fillRect(bands.topShadow, QColor(0, 0, 0, 128));
        painter.fillRect(bands.bottomShadow, QColor(0, 0, 0, 128));
        painter.setPen(Qt::white);
        painter.drawRect(bands.square.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.fillRect(bands.toolbar, QColor(0, 0, 0, 220));
        painter.setFont(pf::Font::system(16));
        const QRectF bar = bands.toolbar;
        painter.drawText(QRectF(bar.left(), bar.top(), 64, bar.height()), Qt::AlignCenter,
                         UserAvatarSettingViewController::CancelTitle);
        painter.drawText(bar.adjusted(64, 0, -64, 0), Qt::AlignCenter, UserAvatarSettingViewController::CentreTitle);
        painter.setFont(pf::Font::system(17));
        painter.drawText(QRectF(bar.right() - 64, bar.top(), 64, bar.height()), Qt::AlignCenter,
                         UserAvatarSettingViewController::DoneTitle);
    }

private:
    QImage m_photo;
    Framing m_framing;
};

void BM_CropPanAndPinch(benchmark::State &state)
{
    const QImage photo = twelveMegapixelPhoto();
    UserAvatarSettingViewController crop;
    crop.view()->setFrame(QRectF(QPointF(), QSizeF(kViewport)));
    crop.setImage(photo);
    crop.view()->layoutIfNeeded();
    pf::ScrollView *scroll = crop.scrollView();
    const qreal side = scroll->bounds().width();
    BareCropWidget bare(photo);
    const auto [frame, bareFrame] = runPairedScrollFrames(
        state, {kViewport, kScale, 1, kRoundFrames - 1, {}},
        {crop.view(), kRoundFrames - 1,
         [&](qreal t) {
             const Framing framing = framingAt(t, photo.size(), side);
             scroll->setZoomScale(framing.zoom);
             scroll->setContentOffset(framing.offset);
             pf::LayoutScheduler::flush();
         },
         &cropTimes},
        {&bare, kRoundFrames - 1, [&](qreal t) { bare.frameAt(t); }, &bareTimes});
    saveFrameIfAsked("AVATAR_CROP_BENCH_FRAME", frame, crop.view());
    saveFrameIfAsked("AVATAR_CROP_BENCH_FRAME", bareFrame, &bare);
}

BENCHMARK(BM_CropPanAndPinch)->UseManualTime()->Iterations(960)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cropTimes.ms.empty() || bareTimes.ms.empty())
        return 1;
    std::printf("\nframe time (ms)          median    p99\n");
    std::printf("crop step (12 MP)       %7.3f %6.3f\n", cropTimes.percentile(0.5), cropTimes.percentile(0.99));
    std::printf("bare QWidget            %7.3f %6.3f\n", bareTimes.percentile(0.5), bareTimes.percentile(0.99));
    bench::printRatio("avatar_crop_frame", cropTimes.percentile(0.5) / bareTimes.percentile(0.5));
    bench::printRatio("avatar_crop_frame_p99", cropTimes.percentile(0.99) / bareTimes.percentile(0.99));
    return 0;
}
