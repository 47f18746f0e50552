// The app's launch, measured as a user meets it: from the spawn of the process to its first frame
// (the first paint of anything in its window: the first-run splash, the root), against the sample
// server on loopback. A first launch on an empty data folder and a returning one on a folder with
// the stored columns are set beside the same measure of an empty window of the same libraries
// (this program with --empty-window, which links every layer the app links), the three in turns
// round by round after a warm-up round; each ratio is the median of the rounds' ratios. The
// returning folder is made by a launch left running until it has stored what a returning user
// has (the column list, the first column's feed, its articles, pictures) and then ended as a user
// ends it; the program stops, without a ratio, when any of them is missing before the first round
// or after the last. The app's own trace gives the share of each launch step, and when the
// start-up call is issued: the launch goes on while the server answers, so the call must come
// before the window and the root.
//
//   StartupBench [rounds]    (offscreen; QT_QPA_PLATFORM is set when absent)

#include "App/Shell/FirstFrameWatch.h"
#include "support/LocalServer.h"
#include "BenchResult.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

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
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

QString appProgram()
{
    return QStringLiteral(PORTAL_APP_PROGRAM);
}

// The arguments of a launch against the server with that data folder.
QStringList appArguments(const LocalServer &server, const QString &dataRoot)
{
    return {QStringLiteral("--server"), server.host(), QStringLiteral("--data-root"), dataRoot,
            QStringLiteral("--resources"), QStringLiteral(PORTAL_RESOURCES_DIR), QStringLiteral("--launch-trace")};
}

// What a returning launch finds stored, by kind, under the data folder's caches: each kind's
// files (a path pattern below the caches folder, "*" standing for any one name).
struct StoredKind
{
    const char *name;
    QStringList pattern;
};

const StoredKind kStoredKinds[] = {
    {"the column list", {"*_appItems", "user_appItems"}},
    {"the home feed", {"*_feeds", "user_feeds"}},
    {"a column's feed", {"*_clips", "clip_*_articles"}},
    {"articles", {"*_articles", "*"}},
    {"pictures", {"ImageCache", "*"}},
};

int storedCount(const QString &dataRoot, const StoredKind &kind)
{
    int count = 0;
    const QDir caches(dataRoot + QStringLiteral("/Library/Caches"));
    for (const QString &folder : caches.entryList({kind.pattern.first()}, QDir::Dirs | QDir::NoDotAndDotDot))
        count += int(QDir(caches.filePath(folder)).entryList({kind.pattern.last()}, QDir::Files).size());
    return count;
}

// The kinds of which nothing is stored.
QStringList missingStoredColumns(const QString &dataRoot)
{
    QStringList missing;
    for (const StoredKind &kind : kStoredKinds) {
        if (storedCount(dataRoot, kind) == 0)
            missing.append(QLatin1String(kind.name));
    }
    return missing;
}

QString storedSummary(const QString &dataRoot)
{
    QStringList counts;
    for (const StoredKind &kind : kStoredKinds)
        counts.append(QStringLiteral("%1 %2").arg(QLatin1String(kind.name)).arg(storedCount(dataRoot, kind)));
    return counts.join(QStringLiteral(", "));
}

// A launch left running until every kind is stored (at most a minute), then ended by SIGTERM as
// the system ends an app, which waits for its queued writes. It also warms the program and its
// libraries, as does the round left out of the figures.
bool prepareReturningFolder(const LocalServer &server, const QString &dataRoot)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(appProgram(), appArguments(server, dataRoot));
    QElapsedTimer waited;
    waited.start();
    while (!missingStoredColumns(dataRoot).isEmpty() && waited.elapsed() < 60000
           && !process.waitForFinished(100)) {
    }
    process.terminate();
    if (!process.waitForFinished(30000))
        process.kill();
    const QStringList missing = missingStoredColumns(dataRoot);
    if (missing.isEmpty())
        return true;
    std::fprintf(stderr, "StartupBench: the returning folder lacks %s after a full launch\n",
                 qPrintable(missing.join(QStringLiteral(", "))));
    return false;
}

// The launches of one round: a first one on an empty data folder, a returning one on the folder
// that holds the stored columns, and the empty window; the order turns every round.
struct Round
{
    Launch first;
    Launch returning;
    double emptyWindowMs = -1;
};

Round measureRound(const LocalServer &server, const QString &returningRoot, int index)
{
    Round round;
    QTemporaryDir fresh;
    const auto launchFirst = [&] { round.first = measure(appProgram(), appArguments(server, fresh.path())); };
    const auto launchReturning = [&] { round.returning = measure(appProgram(), appArguments(server, returningRoot)); };
    const auto launchEmpty = [&] {
        round.emptyWindowMs =
            measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--empty-window")}).toFirstFrameMs;
    };
    const std::function<void()> order[] = {launchFirst, launchReturning, launchEmpty};
    for (int i = 0; i < 3; ++i)
        order[(index + i) % 3]();
    return round;
}

void printSteps(QTextStream &out, const char *which, const Launch &sample)
{
    double total = 0;
    for (const double ms : sample.steps)
        total += ms;
    out << "launch steps of the last " << which << " launch (ms, share of " << total << " ms in the launch):\n";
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
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--empty-window")
        return emptyWindow(argc, argv);
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 11;

    LocalServer server;
    QTemporaryDir returningRoot;
    if (!prepareReturningFolder(server, returningRoot.path()))
        return 1;
    const QString prepared = storedSummary(returningRoot.path());
    QList<Round> measured;
    for (int index = 0; index <= rounds; ++index)
        measured.append(measureRound(server, returningRoot.path(), index));
    measured.removeFirst();
    // A returning launch ended at its first frame must leave what it found.
    if (const QStringList lost = missingStoredColumns(returningRoot.path()); !lost.isEmpty()) {
        std::fprintf(stderr, "StartupBench: the returning folder lost %s during the rounds\n",
                     qPrintable(lost.join(QStringLiteral(", "))));
        return 1;
    }

    QList<double> first, returning, empty, firstRatios, returningRatios;
    for (const Round &round : measured) {
        first.append(round.first.toFirstFrameMs);
        returning.append(round.returning.toFirstFrameMs);
        empty.append(round.emptyWindowMs);
        firstRatios.append(round.emptyWindowMs > 0 ? round.first.toFirstFrameMs / round.emptyWindowMs : 0);
        returningRatios.append(round.emptyWindowMs > 0 ? round.returning.toFirstFrameMs / round.emptyWindowMs : 0);
    }

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(2);
    out << "the returning folder holds " << prepared << "\n";
    out << "process spawn to the first frame, median of " << measured.size() << " rounds in turns (ms):\n"
        << "  first launch (empty data folder) " << median(first) << ", returning launch (stored columns) "
        << median(returning) << ", empty window " << median(empty) << "\n"
        << "  median of the rounds' ratios: first " << median(firstRatios) << ", returning "
        << median(returningRatios) << "\n";
    out.flush();
    bench::printRatio("startup_first_to_empty_window", median(firstRatios));
    bench::printRatio("startup_to_empty_window", median(returningRatios));
    out << qSetRealNumberPrecision(1);
    printSteps(out, "first", measured.last().first);
    printSteps(out, "returning", measured.last().returning);
    return 0;
}
