#include "sample/ReplyWriter.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <memory>

namespace sample {

namespace {

constexpr size_t chunkSize = 64 * 1024;

std::string httpDate(qint64 msSinceEpoch)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(msSinceEpoch, QTimeZone::utc());
    return QLocale::c().toString(time, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toStdString();
}

} // namespace

void ReplyWriter::write(const Reply &reply, httplib::Response &response) const
{
    response.status = reply.status;
    response.set_header("Date", httpDate(clock_.nowMs()));
    for (const auto &[name, value] : reply.headers)
        response.set_header(name.toStdString(), value.toStdString());
    const std::string contentType = reply.contentType.toStdString();
    if (reply.body.isEmpty()) {
        response.set_content(std::string(), contentType);
        return;
    }
    // The library would gzip some text types and not others when asked; a body handed over by
    // a provider goes out as it is, so every reply is uncompressed alike.
    auto body = std::make_shared<QByteArray>(reply.body);
    if (reply.chunked) {
        response.set_chunked_content_provider(contentType, [body](size_t offset, httplib::DataSink &sink) {
            const size_t length = std::min(chunkSize, size_t(body->size()) - offset);
            if (!sink.write(body->constData() + offset, length))
                return false;
            if (offset + length == size_t(body->size()))
                sink.done();
            return true;
        });
        return;
    }
    if (reply.announcedLength >= 0) {
        // All of the body goes out whatever was announced; when there is less of it than
        // announced, the provider fails and the connection ends short.
        response.set_content_provider(size_t(reply.announcedLength), contentType,
                                      [body](size_t offset, size_t, httplib::DataSink &sink) {
                                          return offset < size_t(body->size())
                                              && sink.write(body->constData() + offset, size_t(body->size()) - offset);
                                      });
        return;
    }
    const auto pace = reply.bytePace;
    StopSignal *stopSignal = &stopSignal_;
    response.set_content_provider(size_t(body->size()), contentType,
                                  [body, pace, stopSignal](size_t offset, size_t length, httplib::DataSink &sink) {
                                      if (pace.count() == 0)
                                          return sink.write(body->constData() + offset, length);
                                      return stopSignal->sleepFor(pace) && sink.write(body->constData() + offset, 1);
                                  });
}

} // namespace sample
