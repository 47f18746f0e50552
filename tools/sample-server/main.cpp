// Serves the sample portal on loopback until interrupted:
//   sample-server --port 8080 --data tools/sample-server/data [--verbose]
#include "sample/SampleServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

#include <pthread.h>
#include <signal.h>

int main(int argc, char **argv)
{
    // The end signals are taken by sigwait below, so every thread started later must block them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    // Only the generated pictures need the GUI module, and they need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sample-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the portal platform's server."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                      QStringLiteral("N"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("data"), QStringLiteral("Folder of the sample data."), QStringLiteral("DIR"),
                      QStringLiteral(SAMPLE_SERVER_DATA_DIR)});
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Print one line per request.")});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "sample-server: --port needs a number from 0 to 65535\n");
        return 2;
    }

    sample::SampleServer server(parser.value(QStringLiteral("data")));
    server.setVerbose(parser.isSet(QStringLiteral("verbose")));
    QString error;
    if (!server.start(quint16(port), &error)) {
        std::fprintf(stderr, "sample-server: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("sample-server: serving %s on %s\n", qPrintable(parser.value(QStringLiteral("data"))),
                qPrintable(server.baseUrl()));
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
    server.stop();
    return 0;
}
