#include "Core/API/Hosts/WelmHostDiscovery.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Hosts/WelmHostProbe.h"
#include "Core/API/Hosts/WelmHostsDocument.h"
#include "Platform/Foundation/BackgroundQueue.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace {

// Main-thread state: the completions of the discovery in progress.
QList<WelmHostDiscovery::Completion> &waitingCompletions()
{
    static QList<WelmHostDiscovery::Completion> completions;
    return completions;
}

bool &isRunning()
{
    static bool running = false;
    return running;
}

QString verified(const QString &host, const WelmProbeReply &reply, const QString &verifyText)
{
    const bool answersText = reply.answered && reply.statusCode == 200
        && QString::fromUtf8(reply.body).trimmed() == verifyText;
    return answersText ? host : QString();
}

} // namespace

void WelmHostDiscovery::prepareHttpClient(Completion completion, std::chrono::milliseconds timeout)
{
    if (completion)
        waitingCompletions().append(std::move(completion));
    if (isRunning())
        return;
    isRunning() = true;
    const QUrl hostsDocumentURL(WelmAppHostInfo::info().dmURL());
    WelmHostProbe::getAll(probeSession(), {hostsDocumentURL}, timeout,
                          [timeout](const QList<WelmProbeReply> &replies) { verifyHosts(replies.first(), timeout); });
}

bool WelmHostDiscovery::isDiscovering()
{
    return isRunning();
}

WelmNetworkSession &WelmHostDiscovery::probeSession()
{
    return JurvanHttpClient::sharedClient().session();
}

void WelmHostDiscovery::verifyHosts(const WelmProbeReply &documentReply, std::chrono::milliseconds timeout)
{
    const auto document = documentReply.answered && documentReply.statusCode == 200
                              ? WelmHostsDocument::fromJson(documentReply.body)
                              : std::nullopt;
    if (!document) {
        conclude({});
        return;
    }
    const QStringList hosts{document->mainHost, document->backupHost, document->imageHost};
    QList<QUrl> verifyURLs;
    for (const QString &host : hosts)
        verifyURLs.append(host.isEmpty() ? QUrl() : QUrl(QStringLiteral("http://%1%2").arg(host, document->verifyPath)));
    WelmHostProbe::getAll(probeSession(), verifyURLs, timeout,
                          [hosts, verifyText = document->verifyText](const QList<WelmProbeReply> &replies) {
                              WelmHostDiscoveryResult result;
                              result.documentRead = true;
                              result.verifiedMainHost = verified(hosts.at(0), replies.at(0), verifyText);
                              result.verifiedBackupHost = verified(hosts.at(1), replies.at(1), verifyText);
                              result.verifiedImageHost = verified(hosts.at(2), replies.at(2), verifyText);
                              conclude(result);
                          });
}

void WelmHostDiscovery::conclude(WelmHostDiscoveryResult result)
{
    // Archiving the host table writes a file: on a worker, then back to publish.
    pf::BackgroundQueue::run(
        [result]() mutable {
            storeInHostTable(result);
            return result;
        },
        pf::ContextGuard(),
        [](const WelmHostDiscoveryResult &stored) {
            publish();
            isRunning() = false;
            for (const Completion &waiting : std::exchange(waitingCompletions(), {}))
                waiting(stored);
        });
}

void WelmHostDiscovery::storeInHostTable(WelmHostDiscoveryResult &result)
{
    WelmAppHostInfo &table = WelmAppHostInfo::info();
    const auto differs = [](const QString &verified, const QString &current) {
        return !verified.isEmpty() && verified != current;
    };
    result.mainHostChanged = differs(result.verifiedMainHost, table.mainHost());
    const bool backupChanged = differs(result.verifiedBackupHost, table.backupHost());
    const bool imageChanged = differs(result.verifiedImageHost, table.imageHost());
    if (result.mainHostChanged)
        table.setMainHost(result.verifiedMainHost);
    if (backupChanged)
        table.setBackupHost(result.verifiedBackupHost);
    if (imageChanged)
        table.setImageHost(result.verifiedImageHost);
    if (result.mainHostChanged || backupChanged || imageChanged)
        table.synchronize();
}

void WelmHostDiscovery::publish()
{
    const WelmAppHostInfo &table = WelmAppHostInfo::info();
    JurvanHttpClient::setHostArray({table.mainHost(), table.backupHost()});
    QNImageUploadService::defaultService().prepareTokenFromNewHost();
}
