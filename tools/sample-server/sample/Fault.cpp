#include "sample/Fault.h"

#include <QJsonObject>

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

Fault Fault::limitedTo(int count) const
{
    Fault fault = *this;
    fault.times = count;
    return fault;
}

bool Fault::replacesReply() const
{
    return kind == Kind::ServerError || kind == Kind::MalformedJson
        || kind == Kind::DropConnection || kind == Kind::WrongVerifyText;
}

Reply Fault::replacement() const
{
    switch (kind) {
    case Kind::ServerError:
        return Reply::json(QJsonObject{{"code", 500}, {"message", "服务器内部错误"}}, 500);
    case Kind::MalformedJson:
        return {200, "application/json; charset=utf-8", R"({"code":0,"data":[1,2)", {}};
    case Kind::WrongVerifyText:
        return Reply::text("this-is-not-the-portal");
    default:
        return Reply::error(500, "no replacement for this fault");
    }
}

Reply Fault::distort(Reply reply) const
{
    if (kind == Kind::WrongContentType)
        reply.contentType = "text/html; charset=utf-8";
    return reply;
}

} // namespace sample
