// Tap to first change: a finger lifts from a button, and the clock runs until the tap's action
// has changed what the screen shows (a label's text). Three buttons are tapped the same way,
// through the window's input path with the event loop running: a pf::Button on a screen of the
// navigation stack (with its swipe-back and the enclosing views' taps), a table row on such a
// screen, and a bare QPushButton in a plain window. Target: the slower of our two medians within
// 2 frames (33.3 ms at 60 Hz).

#include "BenchResult.h"
#include "ScrollFrames.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Between taps the event clock moves on by more than any double-tap interval.
constexpr int kPauseBetweenTapsMs = 1000;
constexpr qint64 kGiveUpNs = 2'000'000'000;
constexpr double kFrameMs = 1000.0 / 60;

// The screen of the app's kind: a base screen (swipe-back pan) whose view ends editing on a
// tap, holding a button and a table of rows.
class TapScreen : public JVBaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    pf::Button *button = nullptr;
    pf::TableView *table = nullptr;
    pf::Label *shown = nullptr;
    int changes = 0;

protected:
    void viewDidLoad() override
    {
        JVBaseViewController::viewDidLoad();
        view()->setBackgroundColor(Qt::white);
        auto *endEditing = new pf::TapGestureRecognizer;
        view()->addGestureRecognizer(endEditing);
        shown = new pf::Label(QRectF(20, 30, 280, 30));
        view()->addSubview(shown);
        button = new pf::Button(QRectF(20, 70, 280, 44));
        button->setTitle(QStringLiteral("按钮"));
        button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { change(); });
        view()->addSubview(button);
        table = new pf::TableView(QRectF(0, 130, 320, 400));
        table->setDataSource(this);
        table->setDelegate(this);
        view()->addSubview(table);
    }
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return 8; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &) override
    {
        auto *cell = tableView->dequeueReusableCell(QStringLiteral("row"));
        return cell ? cell : new pf::TableViewCell(QStringLiteral("row"));
    }
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override
    {
        tableView->deselectRowAtIndexPath(indexPath, false);
        change();
    }

private:
    void change()
    {
        ++changes;
        shown->setText(QString::number(changes));
    }
};

// One tap at a window point; answers the milliseconds until the change counter moved.
double tapAndWait(QWindow *window, QPoint at, const std::function<int()> &changes)
{
    const int before = changes();
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(window, Qt::LeftButton, {}, at, kPauseBetweenTapsMs);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at, 16);
    while (changes() == before && clock.nsecsElapsed() < kGiveUpNs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return double(clock.nsecsElapsed()) / 1e6;
}

struct AppScene {
    pf::Window window;
    TapScreen *screen = new TapScreen;
    AppScene()
    {
        window.setRootViewController(new JurvanNavigationController(new JVBaseViewController));
        window.makeKeyAndVisible();
        (void)QTest::qWaitForWindowExposed(window.windowHandle());
        auto *stack = qobject_cast<pf::NavigationController *>(window.rootViewController());
        stack->pushViewController(screen, false);
        QCoreApplication::processEvents();
    }
    QPoint centreOf(const pf::View *view) const
    {
        return view->convertPointTo(view->bounds().center(), nullptr).toPoint();
    }
};

FrameTimes buttonTimes, rowTimes, pushButtonTimes;

void runTaps(benchmark::State &state, QWindow *window, QPoint at, const std::function<int()> &changes, FrameTimes &times)
{
    times.ms.clear();
    for (auto _ : state) {
        const double ms = tapAndWait(window, at, changes);
        state.SetIterationTime(ms / 1e3);
        times.ms.push_back(ms);
    }
    state.counters["median_ms"] = times.percentile(0.5);
}

void BM_PlatformButtonTap(benchmark::State &state)
{
    AppScene scene;
    runTaps(state, scene.window.windowHandle(), scene.centreOf(scene.screen->button),
            [&] { return scene.screen->changes; }, buttonTimes);
}

void BM_TableRowTap(benchmark::State &state)
{
    AppScene scene;
    scene.screen->table->layoutIfNeeded();
    const pf::TableViewCell *row = scene.screen->table->cellForRowAtIndexPath(pf::IndexPath(0, 2));
    runTaps(state, scene.window.windowHandle(), scene.centreOf(row), [&] { return scene.screen->changes; }, rowTimes);
}

void BM_QPushButtonTap(benchmark::State &state)
{
    QWidget window;
    window.resize(320, 568);
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("按钮"));
    layout->addWidget(button);
    int changes = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++changes; });
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    const QPoint at = button->mapTo(&window, button->rect().center());
    runTaps(state, window.windowHandle(), at, [&] { return changes; }, pushButtonTimes);
}

BENCHMARK(BM_PlatformButtonTap)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRowTap)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPushButtonTap)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!buttonTimes.ms.empty() && !pushButtonTimes.ms.empty()) {
        const double baseline = pushButtonTimes.percentile(0.5);
        std::printf("\ntap to first change (ms)   median    p90   worst\n");
        std::printf("pf::Button on a screen   %7.2f %6.2f %7.2f\n", buttonTimes.percentile(0.5),
                    buttonTimes.percentile(0.9), buttonTimes.worst());
        if (!rowTimes.ms.empty())
            std::printf("table row on a screen    %7.2f %6.2f %7.2f\n", rowTimes.percentile(0.5), rowTimes.percentile(0.9),
                        rowTimes.worst());
        std::printf("QPushButton              %7.2f %6.2f %7.2f\n", baseline, pushButtonTimes.percentile(0.9),
                    pushButtonTimes.worst());
        std::printf("median ratio %.2f beside QPushButton; pf::Button median %.2f ms (target <= 33.3 ms, 2 frames at 60 Hz)\n",
                    baseline > 0 ? buttonTimes.percentile(0.5) / baseline : 0.0, buttonTimes.percentile(0.5));
    }
    if (!buttonTimes.ms.empty() && !rowTimes.ms.empty())
        bench::printRatio("tap_to_change_frames", std::max(buttonTimes.percentile(0.5), rowTimes.percentile(0.5)) / kFrameMs);
    return 0;
}
