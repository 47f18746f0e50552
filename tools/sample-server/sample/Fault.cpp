#include "sample/Fault.h"

#include "sample/FaultBodies.h"

#include <QJsonObject>
#include <QUrl>

namespace sample {

Fault Fault::delayed(std::chrono::milliseconds delay)
{
    Fault fault;
    fault.delay = delay;
    return fault;
}

Fault Fault::of(Kind kind)
{
    Fault fault;
    fault.kind = kind;
    return fault;
}

Fault Fault::sized(Kind kind, qint64 size)
{
    Fault fault = of(kind);
    fault.size = size;
    return fault;
}

Fault Fault::trickled(std::chrono::milliseconds pace)
{
    Fault fault = of(Kind::Trickle);
    fault.pace = pace;
    return fault;
}

Fault Fault::announcing(qint64 length)
{
    return sized(Kind::WrongLength, length);
}

Fault Fault::storedLate(std::chrono::seconds after)
{
    Fault fault = of(Kind::StoredLate);
    fault.storeAfter = after;
    return fault;
}

Fault Fault::limitedTo(int count) const
{
    Fault fault = *this;
    fault.times = count;
    return fault;
}

bool Fault::replacesReply() const
{
    switch (kind) {
    case Kind::ServerError:
    case Kind::MalformedJson:
    case Kind::DropConnection:
    case Kind::WrongVerifyText:
    case Kind::HugeBody:
    case Kind::HugeChunkedBody:
    case Kind::GzipBomb:
    case Kind::RedirectLoop:
        return true;
    default:
        return false;
    }
}

bool Fault::losesStoredReply() const
{
    return kind == Kind::StoredThenDropped || kind == Kind::StoredThenServerError || kind == Kind::StoredThenSilent;
}

Reply Fault::replacement(const RecordedRequest &request) const
{
    switch (kind) {
    case Kind::ServerError:
    case Kind::StoredThenServerError:
        return Reply::json(QJsonObject{{"code", 500}, {"message", "服务器内部错误"}}, 500);
    case Kind::MalformedJson:
        return {200, "application/json; charset=utf-8", R"({"code":0,"data":[1,2)"};
    case Kind::WrongVerifyText:
        return Reply::text("this-is-not-the-portal");
    case Kind::HugeBody:
    case Kind::HugeChunkedBody: {
        Reply reply{200, "application/json; charset=utf-8", FaultBodies::jsonOfSize(size)};
        reply.chunked = kind == Kind::HugeChunkedBody;
        return reply;
    }
    case Kind::GzipBomb: {
        Reply reply{200, "application/json; charset=utf-8", FaultBodies::gzipBomb(size)};
        reply.headers.append({QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("gzip")});
        return reply;
    }
    case Kind::RedirectLoop: {
        Reply reply = Reply::text("moved", 302);
        const QString target = request.rawQuery.isEmpty() ? request.path : request.path + '?' + request.rawQuery;
        reply.headers.append({QByteArrayLiteral("Location"), QUrl(target).toEncoded()});
        return reply;
    }
    default:
        return Reply::error(500, "no replacement for this fault");
    }
}

Reply Fault::distort(Reply reply) const
{
    if (kind == Kind::WrongContentType)
        reply.contentType = "text/html; charset=utf-8";
    else if (kind == Kind::ByteOrderMark)
        reply.body.prepend("\xEF\xBB\xBF");
    else if (kind == Kind::WrongLength)
        reply.announcedLength = size;
    else if (kind == Kind::Trickle)
        reply.bytePace = pace;
    else if (kind == Kind::GzipCoded) {
        reply.body = FaultBodies::gzipped(reply.body);
        reply.headers.append({QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("gzip")});
    }
    return reply;
}

} // namespace sample
