#include "Core/Model/ProductReview.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(ProductReview)

namespace {
const QString creatorKey = QStringLiteral("creator");
const QString ratingKey = QStringLiteral("rating");
const QString reviewKey = QStringLiteral("review");
const QString reviewIdKey = QStringLiteral("reviewId");
} // namespace

std::shared_ptr<ProductReview> ProductReview::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto review = std::make_shared<ProductReview>();
    if (reader.number(RecordKeys::createTime))
        review->createTime = reader.epochWholeSecondsFromMilliseconds(RecordKeys::createTime);
    if (const auto creator = reader.dictionary(creatorKey))
        review->creator = JurvanUser::fromDictionary(*creator);
    const auto images = reader.array(RecordKeys::images);
    if (images && !images->isEmpty())
        review->images = *RecordLists::listWithArray<JurvanImage>(*images);
    review->productId = reader.string(RecordKeys::productId);
    review->rate = reader.stringToInt(ratingKey);
    review->content = reader.string(reviewKey);
    review->reviewId = reader.string(reviewIdKey);
    review->status = reader.stringToInt(RecordKeys::status);
    return review;
}

const ArchiveKeys<ProductReview> &ProductReview::archiveKeys()
{
    using Keys = ArchiveKeys<ProductReview>;
    static const Keys keys{
        Keys::string(RecordKeys::productId, &ProductReview::productId),
        Keys::string(reviewIdKey, &ProductReview::reviewId),
        Keys::string(reviewKey, &ProductReview::content),
        Keys::object(creatorKey, &ProductReview::creator),
        Keys::date(RecordKeys::createTime, &ProductReview::createTime),
        Keys::nonEmptyObjects(RecordKeys::images, &ProductReview::images),
        Keys::int32(RecordKeys::status, &ProductReview::status),
        Keys::int32(ratingKey, &ProductReview::rate),
    };
    return keys;
}

void ProductReview::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void ProductReview::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
