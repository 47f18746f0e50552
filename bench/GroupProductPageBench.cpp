// Scrolls the group product page of the sample server's product 9511 (the picture pager, the
// countdown strip with its status chips, the commitments, the share-for-discount line with its
// picture, the seller and the reviews and messages panel), made by name as the lists make it,
// offscreen at scale 2, beside the QScrollArea of plain word-wrapped QLabels and picture labels
// that the body benchmarks use (bench/ScrollAreaBody.h), built from the same texts and pictures
// the page shows, in the same run, the two sides' turns interleaved. The countdown runs on the
// frame clock: every frame of the page moves the timers' manual time on by 16 ms, so the
// countdown ticks (once a second of that time) inside the frames it falls in.
// Median and 99th-percentile frame over the scroll area's.

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Window.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Commerce/BuyerGroupProductDetailViewController.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductDetailTimeIntervalCellView.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollAreaBody.h"
#include "ScrollFrames.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr qreal kScale = 2;
const QString kProductId = QStringLiteral("9511");
constexpr std::chrono::milliseconds kFrameTime(16);

FrameTimes pageTimes;
FrameTimes areaTimes;
bool countdownTicked = false;

// Every picture of the page is on screen and none is on its way.
bool picturesShown(const pf::View *page)
{
    for (const pf::ImageView *picture : page->findChildren<pf::ImageView *>())
        if (picture->remoteImage().isLoading())
            return false;
    return true;
}

// The page's texts and pictures in the order the flow shows them: a block per label with text and
// one per picture at its shown height, leaving out what its ancestors clip away (the pager's other
// pages, the refresh header above the top).
void collectBlocks(const pf::View *view, const QRectF &shown, std::vector<bench::BodyBlock> &blocks)
{
    const QRectF visible = shown.intersected(view->bounds());
    if (view->isHidden() || view->alpha() <= 0 || visible.isEmpty())
        return;
    if (const auto *label = qobject_cast<const pf::Label *>(view); label && !label->text().isEmpty())
        blocks.push_back({label->text(), 0, {}});
    else if (const auto *rich = qobject_cast<const RLBAttributedLabel *>(view); rich && !rich->text().isEmpty())
        blocks.push_back({rich->text(), 0, {}});
    else if (const auto *picture = qobject_cast<const pf::ImageView *>(view); picture && visible.height() > 1)
        blocks.push_back({{}, visible.height(), QStringLiteral("picture")});
    for (const pf::View *child : view->subviews())
        collectBlocks(child, child->convertRectFrom(visible, view), blocks);
}

// The whole length of the flow, as if it were one screen.
std::vector<bench::BodyBlock> blocksOf(const JurvanFlowView *flow)
{
    std::vector<bench::BodyBlock> blocks;
    const QRectF content(QPointF(), flow->contentSize());
    for (const pf::View *child : flow->subviews())
        collectBlocks(child, child->convertRectFrom(content, flow), blocks);
    return blocks;
}

BuyerGroupProductDetailViewController *openPage(JurvanNavigationController &stack)
{
    ScreenRequest request;
    request.className = BuyerGroupProductDetailViewController::ClassName;
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = kProductId;
    auto *page = qobject_cast<BuyerGroupProductDetailViewController *>(ScreenByName::make(request).release());
    if (!page)
        return nullptr;
    stack.pushViewController(page, false);
    waitUntil([page] { return page->product() && page->shareInfo() && !page->cellViews().isEmpty(); }, 30000);
    pf::LayoutScheduler::flush();
    return page;
}

void BM_GroupProductPageScroll(benchmark::State &state)
{
    pf::Window window;
    auto *stack = new JurvanNavigationController(new pf::ViewController);
    window.setRootViewController(stack);
    window.makeKeyAndVisible();
    BuyerGroupProductDetailViewController *page = openPage(*stack);
    if (!page || !page->countdownTimerCellView()->timeIntervalCellView()->task()) {
        state.SkipWithError("the group page did not show a counting product");
        return;
    }
    JurvanFlowView *flow = page->flowView();
    const QSize viewport = flow->bounds().size().toSize();
    const qreal maxOffset = flow->contentSize().height() - viewport.height();
    // A quarter screen, on whole device pixels as a finger's scrolling is.
    const qreal step = std::round(qreal(viewport.height()) / 4 * kScale) / kScale;
    std::function<void(qreal)> scroll = [flow](qreal y) {
        flow->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    bench::warmPictures(state, flow, {viewport, kScale, step, maxOffset, {}}, scroll,
                        [page] { return picturesShown(page->view()); });
    // From here the countdown's timers fire only as the frames move the time on.
    pf::Timer::setManualTime(true);
    page->countdownTimerCellView()->startCounting();
    std::function<void(qreal)> tickingScroll = [&scroll](qreal y) {
        pf::Timer::advance(kFrameTime);
        scroll(y);
    };

    const std::vector<bench::BodyBlock> blocks = blocksOf(flow);
    QScrollArea area;
    bench::buildScrollAreaBody(area, viewport, blocks, viewport.width() - 30, kScale, pf::Font::system(14),
                               QColor(0x33, 0x33, 0x33));
    area.show();
    QCoreApplication::processEvents();
    const QString before = page->countdownTimerCellView()->timeIntervalCellView()->timeIntervalView()->items().last().timeString;
    const auto [frame, baselineFrame] = runPairedScrollFrames(
        state, {viewport, kScale, step, 0, {}}, {flow, maxOffset, tickingScroll, &pageTimes},
        {&area, qreal(area.verticalScrollBar()->maximum()),
         [&area](qreal y) { area.verticalScrollBar()->setValue(int(y)); }, &areaTimes});
    pf::Timer::setManualTime(false);
    countdownTicked = before != page->countdownTimerCellView()->timeIntervalCellView()->timeIntervalView()->items().last().timeString;
    state.counters["blocks"] = double(blocks.size());
    saveFrameIfAsked("GROUP_PRODUCT_BENCH_FRAME", frame, flow);
    saveFrameIfAsked("GROUP_PRODUCT_BENCH_FRAME", baselineFrame, &area);
    stack->popToRootViewController(false);
}

BENCHMARK(BM_GroupProductPageScroll)->UseManualTime()->Iterations(1500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("the countdown %s while the page scrolled\n", countdownTicked ? "ticked" : "did not tick");
    bench::printPairedFrames("group product page", pageTimes, "QScrollArea of QLabels", areaTimes,
                             "group_product_page_scroll", "group_product_page_scroll_p99");
    JurvanCountdownTimer::sharedInstance().removeAllTasks();
    return 0;
}
