#include "sample/RequestBodyReader.h"

#include "sample/FormCodec.h"
#include "sample/RecordedRequest.h"
#include "sample/UploadStore.h"

#include <QTemporaryFile>

#include <algorithm>

namespace sample {

RequestBodyReader::RequestBodyReader(size_t limit, size_t partHeadBytes, UploadStore &uploads)
    : limit_(limit), partHeadBytes_(partHeadBytes), uploads_(uploads)
{
}

size_t RequestBodyReader::drainBoundOf(size_t limit)
{
    return limit + std::min<size_t>(limit, 1024 * 1024) + 64 * 1024;
}

Reply RequestBodyReader::refusalOf(Result result)
{
    return result == Result::TooLarge ? Reply::error(413, QStringLiteral("request body too large"))
                                      : Reply::error(400, QStringLiteral("request body incomplete"));
}

RequestBodyReader::Result RequestBodyReader::read(const httplib::Request &request, const httplib::ContentReader &reader,
                                                  RecordedRequest &recorded)
{
    bool whole = false;
    if (request.is_multipart_form_data()) {
        whole = reader(
            [&](const httplib::MultipartFormData &part) {
                recorded.parts.append({QString::fromStdString(part.name), QString::fromStdString(part.filename),
                                       QString::fromStdString(part.content_type), {}});
                spool_ = part.filename.empty() ? nullptr : uploads_.newSpool();
                if (spool_ && !spools_.contains(recorded.parts.last().name)) // the first of a name counts
                    spools_.insert(recorded.parts.last().name, spool_);
                return part.filename.empty() || spool_ != nullptr;
            },
            [&](const char *data, size_t length) {
                return spool_ ? takeFilePart(recorded.parts.last(), *spool_, data, length)
                              : take(recorded.parts.last().data, data, length);
            });
    } else {
        whole = reader([&](const char *data, size_t length) { return take(recorded.body, data, length); });
        if (recorded.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
            recorded.form = FormCodec::decode(recorded.body);
    }
    const bool announcedTooLarge = request.get_header_value<uint64_t>("Content-Length") > limit_;
    if (announcedTooLarge || received_ > limit_)
        return Result::TooLarge;
    return whole && spooled_ ? Result::Whole : Result::Broken;
}

bool RequestBodyReader::take(QByteArray &target, const char *data, size_t length)
{
    if (received_ + length <= limit_)
        target.append(data, qsizetype(length));
    received_ += length;
    return received_ <= drainBoundOf(limit_);
}

bool RequestBodyReader::takeFilePart(RecordedPart &part, QTemporaryFile &spool, const char *data, size_t length)
{
    if (received_ + length <= limit_) {
        const size_t headRoom = partHeadBytes_ - std::min(partHeadBytes_, size_t(part.data.size()));
        part.data.append(data, qsizetype(std::min(length, headRoom)));
        spooled_ = spooled_ && spool.write(data, qint64(length)) == qint64(length);
    }
    received_ += length;
    return spooled_ && received_ <= drainBoundOf(limit_);
}

} // namespace sample
