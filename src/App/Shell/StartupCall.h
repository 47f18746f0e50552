#pragma once

#include "App/Shell/StartupStore.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class WelmRequestOperation;
struct StartupReply;

// The start-up call ("app/startup" with the parts asked) and its handling: feedsFetchIngState
// becomes 1 when it is issued; the reply is read on a worker (StartupReply), stored on the GUI
// thread (StartupStore), then `handled` runs with it, then
// "JurvanAppDelegateDidFinishStartupNotification" or, for a failure of any kind (transport,
// malformed or refused reply), "JurvanAppDelegateDidFailedStartupNotification" is posted. Every
// call issued ends in one of the two, unless a newer call replaces it first (its reply is then
// dropped and the newer one's outcome is posted). GUI thread.
class StartupCall : public QObject
{
    Q_OBJECT

public:
    using Handled = std::function<void(const StartupReply &reply)>;

    explicit StartupCall(QObject *parent = nullptr);
    ~StartupCall() override;

    void start(const QStringList &parts, StartupStore::BuildInfoHandler didGetBuildInfo, Handled handled);
    bool isRunning() const { return m_running; }

private:
    void finish(const StartupReply &reply, const StartupStore::BuildInfoHandler &didGetBuildInfo,
                const Handled &handled);
    void complete(const StartupReply &reply, const Handled &handled);

    std::shared_ptr<WelmRequestOperation> m_operation;
    quint64 m_generation = 0;
    bool m_running = false;
};
