#include "Core/Model/ProductClip.h"

#include "Core/Model/RecordReader.h"

std::shared_ptr<ProductClip> ProductClip::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto clip = std::make_shared<ProductClip>();
    clip->clipId = reader.string(QStringLiteral("id"));
    clip->clipName = reader.string(QStringLiteral("name"));
    return clip;
}

std::optional<ProductClip::List> ProductClip::clipsWithArray(const QJsonValue &value)
{
    return RecordLists::listWithArray<ProductClip>(value);
}
