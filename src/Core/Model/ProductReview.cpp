#include "Core/Model/ProductReview.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(ProductReview)

namespace {
const QString createTimeKey = QStringLiteral("createTime");
const QString creatorKey = QStringLiteral("creator");
const QString imagesKey = QStringLiteral("images");
const QString productIdKey = QStringLiteral("productId");
const QString ratingKey = QStringLiteral("rating");
const QString reviewKey = QStringLiteral("review");
const QString reviewIdKey = QStringLiteral("reviewId");
const QString statusKey = QStringLiteral("status");
} // namespace

std::shared_ptr<ProductReview> ProductReview::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto review = std::make_shared<ProductReview>();
    if (reader.number(createTimeKey))
        review->createTime = reader.epochWholeSecondsFromMilliseconds(createTimeKey);
    if (const auto creator = reader.dictionary(creatorKey))
        review->creator = JurvanUser::fromDictionary(*creator);
    const auto images = reader.array(imagesKey);
    if (images && !images->isEmpty())
        review->images = *RecordLists::listWithArray<JurvanImage>(*images);
    review->productId = reader.string(productIdKey);
    review->rate = reader.stringToInt(ratingKey);
    review->content = reader.string(reviewKey);
    review->reviewId = reader.string(reviewIdKey);
    review->status = reader.stringToInt(statusKey);
    return review;
}

void ProductReview::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(productIdKey, productId);
    coder.encodeString(reviewIdKey, reviewId);
    coder.encodeString(reviewKey, content);
    coder.encodeObject(creatorKey, creator);
    coder.encodeDate(createTimeKey, createTime);
    if (!images.isEmpty())
        coder.encodeObjects(imagesKey, images);
    coder.encodeInt32(statusKey, status);
    coder.encodeInt32(ratingKey, rate);
}

void ProductReview::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    productId = coder.decodeString(productIdKey);
    reviewId = coder.decodeString(reviewIdKey);
    content = coder.decodeString(reviewKey);
    creator = coder.decodeObject<JurvanUser>(creatorKey);
    createTime = coder.decodeDate(createTimeKey);
    images = coder.decodeObjects<JurvanImage>(imagesKey);
    status = coder.decodeInt32(statusKey);
    rate = coder.decodeInt32(ratingKey);
}
