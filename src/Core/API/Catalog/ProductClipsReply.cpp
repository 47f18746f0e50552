#include "Core/API/Catalog/ProductClipsReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/RecordReader.h"

namespace {

std::optional<ProductClip::List> nonEmptyProductClips(const RecordReader &reader, const QString &key)
{
    auto clips = ProductClip::clipsWithArray(reader.raw(key));
    if (!clips || reader.array(key)->isEmpty())
        return std::nullopt;
    return clips;
}

std::optional<QDateTime> productClipsTime(const RecordReader &reader, const QString &key)
{
    if (!reader.number(key))
        return std::nullopt;
    return reader.epochWholeSecondsFromMilliseconds(key);
}

} // namespace

std::optional<ProductClipsReply> ProductClipsReply::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).carriesRecord())
        return std::nullopt;
    const RecordReader reader(RecordReader::unchecked(reply));
    ProductClipsReply read;
    read.applyTime = productClipsTime(reader, QStringLiteral("applyTime"));
    read.approveTime = productClipsTime(reader, QStringLiteral("approveTime"));
    read.status = reader.numberToInt(QStringLiteral("status"));
    read.approved = nonEmptyProductClips(reader, QStringLiteral("approved"));
    read.applied = nonEmptyProductClips(reader, QStringLiteral("clips"));
    read.all = nonEmptyProductClips(reader, QStringLiteral("all"));
    return read;
}
