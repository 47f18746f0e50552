#pragma once

#include <QObject>
#include <QPointer>

#include "App/Shell/JurvanAppDelegateBase.h"

class QSocketNotifier;

// The application's life cycle as the delegate hears it, from the desktop's events: hidden or
// suspended is the background, coming back from there the foreground, the end of the event
// loop (the window closed, SIGINT or SIGTERM) termination, after which what was queued for the
// disk is written before the process ends. GUI thread; one per process.
class ApplicationLifecycle : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationLifecycle(JurvanAppDelegateBase &delegate, QObject *parent = nullptr);
    ~ApplicationLifecycle() override;

private:
    void applicationStateChanged(Qt::ApplicationState state);
    void aboutToQuit();
    void listenForTerminationSignals();

    QPointer<JurvanAppDelegateBase> m_delegate;
    QSocketNotifier *m_signals = nullptr;
    bool m_inBackground = false;
    bool m_terminated = false;
};
