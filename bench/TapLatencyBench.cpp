// Tap to first change: a finger lifts from a button, and the clock runs until the tap's action
// has changed what the screen shows. Five taps are timed the same way, through the window's input
// path with the event loop running: a pf::Button on a screen of the navigation stack (with its
// swipe-back and the enclosing views' taps; the change is a label's text), a table row on such a
// screen (the same), a tab of the tab-bar root built from the sample portal's columns (the tab
// shown changes), a feed row of the left-drawer root (the centre starts to slide back), and a
// bare QPushButton in a plain window. Target: the slowest of our four medians within 2 frames
// (33.3 ms at 60 Hz).

#include "AppResources.h"
#include "BenchResult.h"
#include "ScrollFrames.h"

#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JVTabBar.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnView.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"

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
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <utility>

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
        // Leaves the touches to the views under it, as the app's forms over a table do: one that
        // cancels them takes every row's tap away (a row is no control), and no row is selected.
        endEditing->setCancelsTouchesInView(false);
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

QPoint centreInWindow(const pf::View *view)
{
    return view->convertPointTo(view->bounds().center(), nullptr).toPoint();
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
};

FrameTimes buttonTimes, rowTimes, tabTimes, drawerRowTimes, pushButtonTimes;

// Each iteration may first set the scene up again (untimed) and answer where to tap.
void runTaps(benchmark::State &state, QWindow *window, const std::function<QPoint()> &prepare,
             const std::function<int()> &changes, FrameTimes &times)
{
    times.ms.clear();
    for (auto _ : state) {
        state.PauseTiming();
        const QPoint at = prepare();
        state.ResumeTiming();
        const double ms = tapAndWait(window, at, changes);
        state.SetIterationTime(ms / 1e3);
        times.ms.push_back(ms);
    }
    state.counters["median_ms"] = times.percentile(0.5);
}

void runTaps(benchmark::State &state, QWindow *window, QPoint at, const std::function<int()> &changes, FrameTimes &times)
{
    runTaps(state, window, [at] { return at; }, changes, times);
}

// Turns the event loop until the condition holds or the time is up.
void spinUntil(const std::function<bool()> &done, int limitMs = 1000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

void turnEventLoopFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

// The sample portal's columns placed for a navigation style, as the start-up places them.
void placeSampleColumns(qint32 style)
{
    WelmAppInfoManager::defaultManager().setNaviStyle(style);
    QFile file(LocalServer::bundledData() + QStringLiteral("/collections/columns.json"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    JurvanSDLibraryColumns::clipsWithColumnsData(QJsonDocument::fromJson(file.readAll()).array(), false);
}

// A root of the app at the bottom of the root stack, in a shown window.
struct RootScene {
    pf::Window window;
    explicit RootScene(pf::ViewController *root)
    {
        window.setRootViewController(new JurvanNavigationController(root));
        window.makeKeyAndVisible();
        (void)QTest::qWaitForWindowExposed(window.windowHandle());
        QCoreApplication::processEvents();
    }
};

void BM_PlatformButtonTap(benchmark::State &state)
{
    AppScene scene;
    runTaps(state, scene.window.windowHandle(), centreInWindow(scene.screen->button),
            [&] { return scene.screen->changes; }, buttonTimes);
}

void BM_TableRowTap(benchmark::State &state)
{
    AppScene scene;
    scene.screen->table->layoutIfNeeded();
    const pf::TableViewCell *row = scene.screen->table->cellForRowAtIndexPath(pf::IndexPath(0, 2));
    runTaps(state, scene.window.windowHandle(), centreInWindow(row), [&] { return scene.screen->changes; }, rowTimes);
}

// Taps go round the tabs; each shows another tab's screen.
void BM_TabSwitchTap(benchmark::State &state)
{
    placeSampleColumns(3);
    auto root = RootInterfaceBuilder::rootViewControllerForManager(WelmAppInfoManager::defaultManager());
    auto *tabs = qobject_cast<JVTabBarController *>(root.get());
    RootScene scene(root.release());
    turnEventLoopFor(1000); // the first tab's feed arrives
    const QList<JVTab *> buttons = tabs->tabBar()->tabs();
    int next = 0;
    int switches = 0;
    pf::ViewController *shown = tabs->selectedViewController();
    runTaps(state, scene.window.windowHandle(),
            [&] {
                next = (next + 1) % int(buttons.size());
                return centreInWindow(buttons.at(next));
            },
            [&] {
                if (tabs->selectedViewController() != shown) {
                    shown = tabs->selectedViewController();
                    ++switches;
                }
                return switches;
            },
            tabTimes);
}

// With the drawer open, taps go between two feed rows; each reconfigures the centre feed and
// slides the centre back.
void BM_DrawerRowTap(benchmark::State &state)
{
    placeSampleColumns(0);
    auto *drawer = new ViewController;
    RootScene scene(drawer);
    turnEventLoopFor(1000); // the first column's feed arrives
    pf::TableView *table = drawer->columnView()->tableView();
    auto isOpen = [drawer] { return drawer->centerView()->frame().x() >= ViewController::kDrawerWidth; };
    int row = 2;
    runTaps(state, scene.window.windowHandle(),
            [&] {
                spinUntil([&] { return drawer->centerView()->frame().x() == 0; }); // the last slide back
                turnEventLoopFor(50);
                drawer->leftNavigationButtonTapped();
                spinUntil(isOpen);
                turnEventLoopFor(50); // the slide's completion
                row = row == 0 ? 2 : 0;
                return centreInWindow(table->cellForRowAtIndexPath(pf::IndexPath(0, row)));
            },
            [&] { return isOpen() ? 0 : 1; }, drawerRowTimes);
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
BENCHMARK(BM_TabSwitchTap)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawerRowTap)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPushButtonTap)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    TempDataRoot dataRoot;
    LocalServer server;
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!buttonTimes.ms.empty() && !pushButtonTimes.ms.empty()) {
        const double baseline = pushButtonTimes.percentile(0.5);
        std::printf("\ntap to first change (ms)   median    p90   worst\n");
        std::printf("pf::Button on a screen   %7.2f %6.2f %7.2f\n", buttonTimes.percentile(0.5),
                    buttonTimes.percentile(0.9), buttonTimes.worst());
        const std::pair<const char *, const FrameTimes *> more[] = {
            {"table row on a screen ", &rowTimes}, {"tab of the tab root   ", &tabTimes}, {"feed row of the drawer", &drawerRowTimes}};
        for (const auto &[name, times] : more) {
            if (!times->ms.empty())
                std::printf("%s   %7.2f %6.2f %7.2f\n", name, times->percentile(0.5), times->percentile(0.9), times->worst());
        }
        std::printf("QPushButton              %7.2f %6.2f %7.2f\n", baseline, pushButtonTimes.percentile(0.9),
                    pushButtonTimes.worst());
        std::printf("median ratio %.2f beside QPushButton; pf::Button median %.2f ms\n",
                    baseline > 0 ? buttonTimes.percentile(0.5) / baseline : 0.0, buttonTimes.percentile(0.5));
    }
    const FrameTimes *ours[] = {&buttonTimes, &rowTimes, &tabTimes, &drawerRowTimes};
    if (std::all_of(std::begin(ours), std::end(ours), [](const FrameTimes *times) { return !times->ms.empty(); })) {
        double slowest = 0;
        for (const FrameTimes *times : ours)
            slowest = std::max(slowest, times->percentile(0.5));
        bench::printRatio("tap_to_change_frames", slowest / kFrameMs);
    }
    return 0;
}
