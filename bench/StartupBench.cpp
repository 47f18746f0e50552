// The app's launch, measured as a user meets it: from the spawn of the process to the first frame
// of the root, with cached columns, against the sample server on loopback. The first launch of the
// run (cold: program and libraries not yet in memory from this run) and the median of the launches
// after it (warm) are set beside the same measure of an empty window of the same libraries (this
// program with --empty-window, which links every layer the app links). The app's own trace gives
// the share of each launch step, and when the start-up call is issued: the launch goes on while
// the server answers, so the call must come before the window and the root, not after them.
//
//   StartupBench [runs]    (offscreen; QT_QPA_PLATFORM is set when absent)

#include "App/Shell/FirstFrameWatch.h"
#include "support/LocalServer.h"
#include "BenchResult.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch
{
    double toFirstFrameMs = -1;
    QMap<QString, double> steps; // in the order of the names, not of the launch
    QStringList order;
};

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

int emptyWindow(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(320, 568);
    FirstFrameWatch watch(&window, [] {
        std::printf("first-frame-steady-ns %lld\n", static_cast<long long>(steadyNow()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}

// Spawns the program and reads its trace until the first frame, then ends it.
Launch measure(const QString &program, const QStringList &arguments)
{
    Launch launch;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 spawned = steadyNow();
    process.start(program, arguments);
    QString line;
    while (process.waitForReadyRead(20000) || process.canReadLine()) {
        while (process.canReadLine()) {
            line = QString::fromUtf8(process.readLine()).trimmed();
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() == 3 && words.first() == QLatin1String("launch-step")) {
                launch.steps.insert(words.at(1), words.at(2).toDouble());
                launch.order.append(words.at(1));
            } else if (words.size() == 2 && words.first() == QLatin1String("first-frame-steady-ns")) {
                launch.toFirstFrameMs = double(words.at(1).toLongLong() - spawned) / 1e6;
            }
        }
        if (launch.toFirstFrameMs >= 0)
            break;
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    return launch;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString appProgram()
{
    return QStringLiteral(PORTAL_APP_PROGRAM);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--empty-window")
        return emptyWindow(argc, argv);
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(2, QByteArray(argv[1]).toInt()) : 7;

    LocalServer server;
    QTemporaryDir data;
    const QStringList appArguments{QStringLiteral("--server"), server.host(), QStringLiteral("--data-root"), data.path(),
                                   QStringLiteral("--resources"), QStringLiteral(PORTAL_RESOURCES_DIR),
                                   QStringLiteral("--launch-trace")};
    // One launch to store the columns; every measured launch then starts with them.
    measure(appProgram(), appArguments);

    QList<Launch> app;
    QList<double> floor;
    for (int run = 0; run < runs; ++run) {
        app.append(measure(appProgram(), appArguments));
        floor.append(measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--empty-window")}).toFirstFrameMs);
    }
    QList<double> warmApp;
    for (int run = 1; run < app.size(); ++run)
        warmApp.append(app.at(run).toFirstFrameMs);
    const double warm = median(warmApp);
    const double warmFloor = median(floor.mid(1));

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << "process spawn to the first frame, root with cached columns (ms)\n";
    out << "  cold: app " << app.first().toFirstFrameMs << ", empty window " << floor.first() << "\n";
    out << "  warm (median of " << warmApp.size() << "): app " << warm << ", empty window " << warmFloor
        << ", ratio " << (warmFloor > 0 ? warm / warmFloor : 0) << " (target at most 2.0 and 400 ms)\n";
    out.flush();
    bench::printRatio("startup_to_empty_window", warmFloor > 0 ? warm / warmFloor : 0);
    const Launch &sample = app.last();
    double total = 0;
    for (const double ms : sample.steps)
        total += ms;
    out << "launch steps of the last run (ms, share of " << total << " ms in the launch):\n";
    double before = 0;
    bool callSeen = false;
    for (const QString &name : sample.order) {
        const double ms = sample.steps.value(name);
        out << "  " << name.leftJustified(30) << ms << "  " << (total > 0 ? 100 * ms / total : 0) << "%\n";
        if (name == QLatin1String("startup-call"))
            callSeen = true;
        else if (!callSeen)
            before += ms;
    }
    out << "the start-up call is issued " << before << " ms into the launch, before "
        << (sample.order.size() - sample.order.indexOf(QStringLiteral("startup-call")) - 1)
        << " of its steps, and answered while they run\n";
    return 0;
}
