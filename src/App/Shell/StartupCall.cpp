#include "App/Shell/StartupCall.h"

#include "App/Shell/StartupReply.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QPointer>

namespace {

constexpr qint32 FeedRequested = 1;
constexpr int kMergeWaitMilliseconds = 5000;

} // namespace

StartupCall::StartupCall(QObject *parent) : QObject(parent) {}

StartupCall::~StartupCall()
{
    if (m_operation)
        m_operation->cancel();
}

void StartupCall::start(const QStringList &parts, StartupStore::BuildInfoHandler didGetBuildInfo, Handled handled)
{
    const quint64 generation = ++m_generation;
    m_running = true;
    JurvanAppStatus::sharedInstance().feedsFetchIngState = FeedRequested;
    QPointer<StartupCall> self(this);
    m_operation = JurvanSDLibrarySession::getStartupInfoWithParameters(
        parts, [self, generation, didGetBuildInfo = std::move(didGetBuildInfo),
                handled = std::move(handled)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!self || generation != self->m_generation)
                return;
            pf::BackgroundQueue::run([reply, error] { return StartupReply::read(reply, error); }, self.data(),
                                     [self, generation, didGetBuildInfo, handled](const StartupReply &parsed) {
                                         if (generation == self->m_generation)
                                             self->finish(parsed, didGetBuildInfo, handled);
                                     });
        });
}

void StartupCall::finish(const StartupReply &reply, const StartupStore::BuildInfoHandler &didGetBuildInfo,
                         const Handled &handled)
{
    m_operation.reset();
    StartupStore::keep(reply, didGetBuildInfo);
    if (!reply.succeeded()) {
        complete(reply, handled);
        return;
    }
    // The build parameters are merged into the configuration in the background and reach its
    // live values through the main queue; the root is rebuilt from those values (the navigation
    // style above all), so the outcome is told once they are in.
    WelmAppInfoManager *configuration = &WelmAppInfoManager::defaultManager();
    const quint64 generation = m_generation;
    QPointer<StartupCall> self(this);
    pf::BackgroundQueue::run([configuration] { return configuration->waitForPendingWrites(kMergeWaitMilliseconds); },
                             this, [self, generation, reply, handled](bool) {
                                 if (self && generation == self->m_generation)
                                     self->complete(reply, handled);
                             });
}

void StartupCall::complete(const StartupReply &reply, const Handled &handled)
{
    m_running = false;
    if (handled)
        handled(reply);
    pf::NotificationCenter::defaultCenter().post(reply.succeeded() ? JurvanAppDelegateDidFinishStartupNotification
                                                                    : JurvanAppDelegateDidFailedStartupNotification);
}
