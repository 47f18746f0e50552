/*
 * Runs an HTTP server on the loopback address and sends its requests through one pipeline, in
 * which a planned fault can delay, replace, distort or lose the reply. Starting loads the data,
 * sets up the handlers, binds the port and then launches the listener thread. Each accepted
 * request is turned into a RecordedRequest, logged, held if asked, matched with a fault, routed
 * and written back. Worker threads share the state, the log, the fault plan and the stop signal.
 * Stopping wakes the waiting workers before it joins the listener, since the join lasts until they
 * are done.
 */
#include "sample/SampleServer.h"

#include "sample/ConnectionDropper.h"
#include "sample/FormCodec.h"
#include "sample/FreedMemory.h"
#include "sample/HeldReplies.h"
#include "sample/LoopbackHttpServer.h"
#include "sample/ReplyWriter.h"
#include "sample/RequestBodyReader.h"
#include "sample/RequestRouter.h"
#include "sample/ServerState.h"
#include "sample/StopSignal.h"

#include <QDir>

#include <sys/socket.h>

#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace sample {

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr size_t workerCount = 32;

bool addedByLibrary(const std::string &header)
{
    // The HTTP library files the connection's addresses among the request headers.
    for (const char *name : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
        if (header == name)
            return true;
    }
    return false;
}

// Copies everything but the body. The query is cut from the raw target after the first '?', so
// "/a?x=1&y=2" gives the raw query "x=1&y=2" besides its decoded form; without a '?' both stay
// empty.
RecordedRequest readHead(const httplib::Request &request)
{
    RecordedRequest recorded;
    recorded.method = QString::fromStdString(request.method);
    recorded.path = QString::fromStdString(request.path);
    const size_t question = request.target.find('?');
    if (question != std::string::npos) {
        const QByteArray query = QByteArray::fromStdString(request.target.substr(question + 1));
        recorded.rawQuery = QString::fromUtf8(query);
        recorded.query = FormCodec::decode(query);
    }
    for (const auto &[name, value] : request.headers) {
        if (!addedByLibrary(name))
            recorded.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
    }
    return recorded;
}

} // namespace

struct SampleServer::Impl {
    Impl(const SampleServer *server, const QString &folder)
        : owner(server), dataFolder(folder), router(state), writer(stopSignal, state.clock)
    {
        // People run the server for hours and post large bodies to it.
        FreedMemory::returnLargeBlocks();
    }

    bool loadData(QString *error);
    void listen();
    void handle(const httplib::Request &request, httplib::Response &response, const RecordedRequest &recorded,
                const PartSpools &spools = {});
    void dropConnection(const httplib::Request &request, httplib::Response &response);
    void runLateStores();
    // The stored request's reply goes as the fault says: dropped, held until the server stops, or a 500.
    void loseReply(const Fault &fault, const httplib::Request &request, httplib::Response &response,
                   const RecordedRequest &recorded);
    QString host() const { return QStringLiteral("%1:%2").arg(QLatin1String(loopback)).arg(port.load()); }

    const SampleServer *owner;
    QString dataFolder;
    // Members are constructed in declaration order, and the constructor passes state to router,
    // and stopSignal and state to writer. Both must therefore stay declared before their users.
    ServerState state;
    RequestRouter router;
    RequestLog log;
    FaultPlan faults;
    StopSignal stopSignal;
    ReplyWriter writer;
    ServerLimits limits;
    std::unique_ptr<LoopbackHttpServer> http;
    std::thread listener;
    // Atomic because workers read it through host() while start() and stop() write it from another
    // thread.
    std::atomic<quint16> port{0};
    std::atomic<bool> verbose{false};
};

// Resets the clock, the sequences and the late stores, then loads the parts in turn; the first
// failure ends the chain, so its message is the one reported. The folder is checked first because
// RouteTable::load takes a missing folder for an empty one.
bool SampleServer::Impl::loadData(QString *error)
{
    if (!QDir(dataFolder).exists()) {
        *error = QStringLiteral("no data folder at %1").arg(dataFolder);
        return false;
    }
    state.clock.restart();
    state.sequences.reset();
    state.lateStores.clear();
    return state.routes.load(dataFolder + QStringLiteral("/routes"), error)
        && state.collections.load(dataFolder + QStringLiteral("/collections"), error)
        && state.pages.load(dataFolder + QStringLiteral("/pages"), error)
        && state.voiceFiles.load(dataFolder + QStringLiteral("/voice"), error)
        && state.payments.load(dataFolder, error);
}

// Only configures the server; start() binds it afterwards. The socket options must be set before
// that, because the library applies them when it creates the socket.
void SampleServer::Impl::listen()
{
    http->set_tcp_nodelay(true); // a delayed-ACK stall would pass for latency
    // The library's default adds SO_REUSEPORT, which would let a second server share a busy port.
    http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http->set_payload_max_length(RequestBodyReader::drainBoundOf(limits.bodyBytes));
    http->setRequestReadBudget(limits.requestReadBudget);
    log.setLimits(limits.history);
    // Each open keep-alive connection holds a worker; a Qt client keeps up to six per host, and
    // delayed replies hold theirs too, so the library's eight would soon stall a test.
    http->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    http->Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        RecordedRequest recorded = readHead(request);
        recorded.body = QByteArray::fromStdString(request.body);
        handle(request, response, recorded);
    });
    // The limits are captured by value, so a later setLimits() does not touch a running server. A
    // negative history bound is raised to 0 first, as -1 cast to size_t would become the largest
    // value.
    http->Post(".*", [this, bodyLimit = limits.bodyBytes, headBytes = size_t(qMax<qsizetype>(0, limits.history.bodyBytes))](
                         const httplib::Request &request, httplib::Response &response,
                         const httplib::ContentReader &reader) {
        RecordedRequest recorded = readHead(request);
        RequestBodyReader body(bodyLimit, headBytes, state.uploads);
        const auto read = body.read(request, reader, recorded);
        if (read == RequestBodyReader::Result::Whole) {
            handle(request, response, recorded, body.spools());
            return;
        }
        // A refused body is still logged, but it skips handle(), so it uses up no fault and is not
        // counted as handled.
        log.append(recorded);
        writer.write(RequestBodyReader::refusalOf(read), response);
    });
    http->set_logger([this](const httplib::Request &request, const httplib::Response &response) {
        if (verbose)
            std::fprintf(stderr, "%s %s -> %d\n", request.method.c_str(), request.path.c_str(), response.status);
    });
}

// Runs on a worker thread. The request is logged before any wait, so it shows in the history while
// it is still held or delayed. Late stores that are due run before routing, so this request sees
// their effect.
void SampleServer::Impl::handle(const httplib::Request &request, httplib::Response &response,
                                const RecordedRequest &recorded, const PartSpools &spools)
{
    // Taken before any wait, so that a late store counts from arrival: received at 1000 with a
    // delay of 300 and storeAfter of 500, it is due at 1500, not 1800.
    const qint64 receivedMs = state.clock.nowMs();
    log.append(recorded);
    HeldReplies::shared().waitWhileHeld(owner, recorded.path);
    runLateStores();
    const std::optional<Fault> fault = faults.take(recorded.path);
    // Checked after the hold as well, so a request that stop() releases is dropped here and not
    // routed. A delay that sleepFor() reports as cut short ends the same way.
    const bool interrupted = stopSignal.isStopping()
                             || (fault && fault->delay.count() > 0 && !stopSignal.sleepFor(fault->delay));
    if (interrupted || (fault && fault->kind == Fault::Kind::DropConnection)) {
        dropConnection(request, response);
        return;
    }
    // The client loses its connection now, while the request and its spools are kept. It is routed
    // when a later request calls runLateStores() after the due time.
    if (fault && fault->kind == Fault::Kind::StoredLate) {
        const qint64 dueMs = receivedMs + std::chrono::milliseconds(fault->storeAfter).count();
        state.lateStores.add({recorded, spools, dueMs});
        dropConnection(request, response);
        return;
    }
    // Returns before routing, so the request changes no routed data and is not counted as handled.
    if (fault && fault->replacesReply()) {
        writer.write(fault->distort(fault->replacement(recorded)), response);
        return;
    }
    // From here on the request has taken effect; faults that lose the reply come after this call,
    // so a client that repeats the request meets the data already changed.
    Reply reply = router.route(recorded, spools, host());
    log.countHandled(recorded.path);
    if (fault && fault->losesStoredReply()) {
        loseReply(*fault, request, response, recorded);
        return;
    }
    writer.write(fault ? fault->distort(reply) : reply, response);
}

void SampleServer::Impl::loseReply(const Fault &fault, const httplib::Request &request, httplib::Response &response,
                                   const RecordedRequest &recorded)
{
    if (fault.kind == Fault::Kind::StoredThenServerError) {
        writer.write(fault.replacement(recorded), response);
        return;
    }
    // Keeps this worker, one of the 32, occupied until stop() triggers the signal.
    if (fault.kind == Fault::Kind::StoredThenSilent)
        stopSignal.waitForStop();
    dropConnection(request, response);
}

// Both ends are on the loopback address, so the two ports are enough to identify the connection.
// If the drop fails, the client gets a 500 in place of silence.
void SampleServer::Impl::dropConnection(const httplib::Request &request, httplib::Response &response)
{
    if (!ConnectionDropper::drop(request.local_port, request.remote_port))
        writer.write(Reply::error(500, QStringLiteral("the connection could not be dropped")), response);
}

// These requests were logged on arrival and have already used their fault, so they go straight to
// the router and only the handled count is raised.
void SampleServer::Impl::runLateStores()
{
    for (const LateStores::Late &late : state.lateStores.takeDue(state.clock.nowMs())) {
        router.route(late.request, late.spools, host()); // its client is long gone
        log.countHandled(late.request.path);
    }
}

SampleServer::SampleServer(const QString &dataFolder) : d(std::make_unique<Impl>(this, dataFolder))
{
}

SampleServer::~SampleServer()
{
    // The listener must be joined before Impl goes, as destroying a joinable std::thread ends the
    // program.
    stop();
}

// A running server is stopped first, so calling this again restarts it with freshly loaded data.
// The local message lets loadData() write its error even when the caller passed null.
bool SampleServer::start(quint16 port, QString *error)
{
    stop();
    QString message;
    if (!d->loadData(&message)) {
        if (error)
            *error = message;
        return false;
    }
    d->http = std::make_unique<LoopbackHttpServer>();
    d->listen();
    // Both ways of binding come down to one number: the library's choice for port 0, the given
    // port if binding it worked, or -1 if not.
    const int bound = port == 0 ? d->http->bind_to_any_port(loopback)
                                : (d->http->bind_to_port(loopback, port) ? int(port) : -1);
    if (bound <= 0 || !d->http->widenListenQueue()) {
        if (error)
            *error = QStringLiteral("cannot listen on %1:%2").arg(QLatin1String(loopback)).arg(port);
        d->http.reset();
        return false;
    }
    // The port and the signal are set before the listener starts: handlers build host() from the
    // port, and a signal left triggered by the last stop() would make handle() drop every request.
    d->port = quint16(bound);
    d->stopSignal.reset();
    d->listener = std::thread([server = d->http.get()] { server->listen_after_bind(); });
    // stop() must not come before the listener runs, or the library would miss it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!d->http->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The signal goes first, so that requests freed by releaseAll() find the server stopping. The
// server object is destroyed only after the join, because the listener thread uses it through a
// raw pointer. With http empty, a second call returns at once.
void SampleServer::stop()
{
    if (!d->http)
        return;
    d->stopSignal.trigger();
    HeldReplies::shared().releaseAll(this);
    d->http->stop();
    if (d->listener.joinable())
        d->listener.join();
    d->http.reset();
    d->port = 0;
}

bool SampleServer::isRunning() const
{
    return d->http && d->http->is_running();
}

quint16 SampleServer::port() const
{
    return d->port;
}

QString SampleServer::host() const
{
    return d->host();
}

QString SampleServer::baseUrl() const
{
    return QStringLiteral("http://") + host();
}

RequestLog &SampleServer::requests()
{
    return d->log;
}

ServerClock &SampleServer::clock()
{
    return d->state.clock;
}

RequestSequences &SampleServer::sequences()
{
    return d->state.sequences;
}

FaultPlan &SampleServer::faults()
{
    return d->faults;
}

void SampleServer::setHosts(const HostRoles &roles)
{
    d->state.hosts.setRoles(roles);
}

void SampleServer::setUploadTokenLifetime(std::chrono::seconds lifetime)
{
    d->state.uploads.setLifetime(lifetime);
}

void SampleServer::setLimits(const ServerLimits &limits)
{
    d->limits = limits;
}

// The logger reads this flag for each request, so a change also applies to a server that is
// already running.
void SampleServer::setVerbose(bool verbose)
{
    d->verbose = verbose;
}

} // namespace sample
