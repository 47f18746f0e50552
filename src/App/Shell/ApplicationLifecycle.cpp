/*
 * Turns Qt's application events and two POSIX signals into calls on the delegate. A signal travels
 * through a socket pair into the event loop, which quits, and the quit arrives at aboutToQuit like
 * any other end of the loop. Background and foreground calls alternate, because a state that
 * changes nothing is dropped.
 */
#include "App/Shell/ApplicationLifecycle.h"

#include "App/Shell/JurvanAppDelegateBase.h"
#include "App/Shell/ShutdownFlush.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where write is allowed but Qt calls are not; the value of the byte has
// no meaning.
void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

ApplicationLifecycle::ApplicationLifecycle(JurvanAppDelegateBase &delegate, QObject *parent)
    : QObject(parent), m_delegate(&delegate)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ApplicationLifecycle::applicationStateChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ApplicationLifecycle::aboutToQuit);
    listenForTerminationSignals();
}

ApplicationLifecycle::~ApplicationLifecycle()
{
    // The default actions come back, so a signal after this ends the process directly.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void ApplicationLifecycle::listenForTerminationSignals()
{
    // The pair is made once and kept for the process. It must exist before the handlers are set;
    // if it can't be made, the signals keep their default action.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    m_signals = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_signals, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        // Takes the byte out, or the notifier would fire again.
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    std::signal(SIGINT, onTerminationSignal);
    std::signal(SIGTERM, onTerminationSignal);
}

void ApplicationLifecycle::applicationStateChanged(Qt::ApplicationState state)
{
    if (!m_delegate)
        return;
    // An inactive application, one that merely lost the focus, still counts as foreground.
    const bool background = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    if (background == m_inBackground)
        return;
    m_inBackground = background;
    if (background)
        m_delegate->didEnterBackground();
    else
        m_delegate->willEnterForeground();
}

void ApplicationLifecycle::aboutToQuit()
{
    if (m_terminated)
        return;
    // Set before the delegate is called, so termination is reported once.
    m_terminated = true;
    if (m_delegate)
        m_delegate->willTerminate();
    // Comes after willTerminate, so that the writes it queues are waited for too.
    ShutdownFlush::waitForWrites();
}
