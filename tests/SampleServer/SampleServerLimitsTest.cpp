#include "TestHttpClient.h"
#include "sample/FaultBodies.h"
#include "support/LocalServer.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using sample::Fault;
using namespace std::chrono_literals;

namespace {

// A bare TCP connection, for a client that misbehaves below HTTP.
class RawConnection {
public:
    explicit RawConnection(quint16 port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(socket_); }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool send(char byte) const { return connected_ && ::send(socket_, &byte, 1, MSG_NOSIGNAL) == 1; }

private:
    int socket_;
    bool connected_ = false;
};

class SampleServerLimitsTest : public ::testing::Test {
protected:
    void restartWith(const sample::ServerLimits &limits)
    {
        server.setLimits(limits);
        ASSERT_TRUE(server.start());
    }
    TestHttpClient client() const { return TestHttpClient(server.port()); }

    LocalServer server;
};

TEST_F(SampleServerLimitsTest, BodiesOverTheLimitAreRefusedWith413AndNeverRouted)
{
    sample::ServerLimits limits;
    limits.bodyBytes = 1024;
    restartWith(limits);
    const std::string padding(2048, 'x');
    httplib::Client chunking("127.0.0.1", server.port());
    const std::string chunkedForm = "username=aming&password=yunxi123&padding=" + padding;

    const std::pair<const char *, std::function<int()>> cases[] = {
        {"form", [&] { return client().postForm("/login/check", {{"username", "aming"}, {"password", "yunxi123"},
                                                                  {"padding", padding}}).status; }},
        {"multipart", [&] { return client().postMultipart("/login/check", {{"username", "aming", "", ""},
                                                                           {"password", "yunxi123", "", ""},
                                                                           {"padding", padding, "", ""}}).status; }},
        {"chunked, no length", [&] {
             const auto result = chunking.Post(
                 "/login/check",
                 [&](size_t offset, httplib::DataSink &sink) {
                     sink.write(chunkedForm.data() + offset, std::min<size_t>(256, chunkedForm.size() - offset));
                     if (offset + 256 >= chunkedForm.size())
                         sink.done();
                     return true;
                 },
                 "application/x-www-form-urlencoded");
             return result ? result->status : 0;
         }},
    };
    for (const auto &[name, send] : cases) {
        server.requests().clear();
        EXPECT_EQ(send(), 413) << name;
        EXPECT_TRUE(server.requests().lastTo("/login/check")) << name << ": recorded all the same";
    }
    const HttpResult small = client().postForm("/login/check", {{"username", "aming"}, {"password", "yunxi123"}});
    EXPECT_EQ(small.status, 200);
    EXPECT_EQ(small.object().value("auth").toInt(-1), 0) << "a body within the limit is served";
}

TEST_F(SampleServerLimitsTest, TheHistoryKeepsTheLatestRequestsWithTheirBodiesCut)
{
    sample::ServerLimits limits;
    limits.history = {3, 16};
    restartWith(limits);
    for (const char *name : {"xiaoyu", "xiaobian", "aming"}) {
        const HttpResult reply = client().postBody("/login/check", std::string("username=") + name + "&password=yunxi123",
                                                   "application/x-www-form-urlencoded");
        EXPECT_EQ(reply.object().value("auth").toInt(-1), 0) << name << ": served with the whole body";
    }
    client().get("/api/version");
    client().postMultipart("/", {{"key", "0123456789", "", ""}, {"token", "abcdefghij", "", ""}, {"file", "JPEG", "f", "img/jpg"}});

    const QList<sample::RecordedRequest> kept = server.requests().all();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.at(0).body, "username=aming&p");
    const sample::RecordedRequest::Pairs form{{"username", "aming"}, {"p", ""}};
    EXPECT_EQ(kept.at(0).form, form) << "the form is what the kept body decodes to";
    EXPECT_EQ(kept.at(1).path, "/api/version");
    ASSERT_EQ(kept.at(2).parts.size(), 3);
    EXPECT_EQ(kept.at(2).parts.at(0).data, "0123456789");
    EXPECT_EQ(kept.at(2).parts.at(1).data, "abcdef");
    EXPECT_EQ(kept.at(2).parts.at(2).data, "");
}

// The hand-run case was 33 clients sending a header byte every 2 s against a server of 32
// workers; here the pace and the read budget are scaled down alike.
TEST_F(SampleServerLimitsTest, ClientsTricklingTheirRequestsCannotStarveTheRest)
{
    sample::ServerLimits limits;
    limits.requestReadBudget = 300ms;
    restartWith(limits);
    std::atomic<bool> done{false};
    std::atomic<int> cutOff{0};
    std::vector<std::thread> slowClients;
    for (int index = 0; index < 33; ++index) {
        slowClients.emplace_back([&, port = server.port()] {
            const RawConnection connection(port);
            const std::string head = "GET /api/version HTTP/1.1\r\nX-Endless: ";
            for (size_t sent = 0; !done; ++sent) {
                if (!connection.send(sent < head.size() ? head[sent] : 'x')) {
                    ++cutOff;
                    return;
                }
                std::this_thread::sleep_for(100ms);
            }
        });
    }
    std::this_thread::sleep_for(150ms); // every worker now reads a slow request

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(client().get("/api/version").status, 200);
    EXPECT_LT(waited.elapsed(), 2000);
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (cutOff < 33 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(cutOff, 33) << "every slow client lost its connection";
    done = true;
    for (std::thread &slowClient : slowClients)
        slowClient.join();
}

struct HostileFaultCase {
    const char *name;
    Fault fault;
    std::function<void(const httplib::Response &reply)> check;
};

void PrintTo(const HostileFaultCase &c, std::ostream *out)
{
    *out << c.name;
}

class SampleServerHostileFaultTest : public SampleServerLimitsTest,
                                     public ::testing::WithParamInterface<HostileFaultCase> {
};

TEST_P(SampleServerHostileFaultTest, SendsTheReplyAsAsked)
{
    server.faults().inject("/api/version", GetParam().fault);
    httplib::Client plain("127.0.0.1", server.port());
    const auto reply = plain.Get("/api/version?client=iphone");
    ASSERT_TRUE(reply);
    GetParam().check(*reply);
}

QJsonObject objectOf(const std::string &body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, SampleServerHostileFaultTest,
    ::testing::Values(
        HostileFaultCase{"HugeBody", Fault::sized(Fault::Kind::HugeBody, 100000),
                         [](const httplib::Response &reply) {
                             EXPECT_EQ(reply.get_header_value("Content-Length"), "100000");
                             EXPECT_EQ(objectOf(reply.body).value("data").toString().size(), 100000 - 20);
                         }},
        HostileFaultCase{"HugeChunkedBody", Fault::sized(Fault::Kind::HugeChunkedBody, 100000),
                         [](const httplib::Response &reply) {
                             EXPECT_FALSE(reply.has_header("Content-Length"));
                             EXPECT_EQ(reply.get_header_value("Transfer-Encoding"), "chunked");
                             EXPECT_EQ(reply.body.size(), 100000u);
                         }},
        HostileFaultCase{"GzipBomb", Fault::sized(Fault::Kind::GzipBomb, 1000000),
                         [](const httplib::Response &reply) {
                             EXPECT_EQ(reply.get_header_value("Content-Encoding"), "gzip");
                             EXPECT_EQ(reply.body.size(), 1000000u) << "the client inflated it";
                             EXPECT_LT(sample::FaultBodies::gzipBomb(1000000).size(), 10000);
                         }},
        HostileFaultCase{"ByteOrderMark", Fault::of(Fault::Kind::ByteOrderMark),
                         [](const httplib::Response &reply) {
                             EXPECT_EQ(reply.body.substr(0, 4), "\xEF\xBB\xBF{");
                         }},
        HostileFaultCase{"GzipCoded", Fault::of(Fault::Kind::GzipCoded),
                         [](const httplib::Response &reply) {
                             EXPECT_EQ(reply.get_header_value("Content-Encoding"), "gzip");
                             EXPECT_EQ(objectOf(reply.body).value("version").toString(), "1.0.0")
                                 << "the normal reply, inflated by the client";
                         }},
        HostileFaultCase{"RedirectLoop", Fault::of(Fault::Kind::RedirectLoop),
                         [](const httplib::Response &reply) {
                             EXPECT_EQ(reply.status, 302);
                             EXPECT_EQ(reply.get_header_value("Location"), "/api/version?client=iphone");
                         }}),
    [](const auto &generated) { return std::string(generated.param.name); });

TEST_F(SampleServerLimitsTest, ATrickledReplyTakesItsPaceAndEndsWhenTheServerStops)
{
    server.faults().inject("/api/version", Fault::trickled(5ms));
    httplib::Client plain("127.0.0.1", server.port());
    QElapsedTimer timer;
    timer.start();
    const auto whole = plain.Get("/api/version");
    ASSERT_TRUE(whole);
    EXPECT_EQ(objectOf(whole->body).value("version").toString(), "1.0.0");
    EXPECT_GE(timer.elapsed(), qint64(whole->body.size()) * 5 - 50);

    server.faults().inject("/api/version", Fault::trickled(10s));
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        server.stop();
    });
    timer.restart();
    plain.Get("/api/version");
    stopper.join();
    EXPECT_LT(timer.elapsed(), 3000) << "stopping ends the pace";
}

} // namespace
