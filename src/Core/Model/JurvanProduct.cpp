/*
 * Builds products from server dictionaries, finds the page that shows them, and copies, compares
 * and archives them. When the kind of product is unknown, the type number in the dictionary
 * selects the plain, flash-sale or group class. Reading fills the flat fields and hands nested
 * blocks to helpers that leave their fields alone when the block is missing. The page functions
 * each fill a ScreenRequest and meet in productPage. Type numbers must mean the same in the class
 * switch and in the list of page names.
 */
#include "Core/Model/JurvanProduct.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductRecommendInfo.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/SimpleShop.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanProduct)

namespace {
const QString priceKey = QStringLiteral("price");
const QString regularPriceKey = QStringLiteral("regularPrice");
const QString rateKey = QStringLiteral("rate");
const QString stockKey = QStringLiteral("stock");
// This key and the next are used only for the archive. In the reply both counts sit inside "stat",
// under the same keys that name the review and comment lists at the top level.
const QString reviewCountKey = QStringLiteral("reviewCount");
const QString commentCountKey = QStringLiteral("commentCount");
const QString reviewsKey = QStringLiteral("reviews");
const QString distanceKey = QStringLiteral("distance");
const QString recommendKey = QStringLiteral("recommend");
const QString simpleShopKey = QStringLiteral("simpleShop");

QStringList imageIdsOf(const std::optional<QJsonArray> &images)
{
    QStringList ids;
    for (const QJsonValue &image : images.value_or(QJsonArray())) {
        // Elements that are not objects, or that have no image id, are skipped, so positions in
        // the result need not match those in the reply.
        if (!image.isObject())
            continue;
        const QString id = RecordReader(image.toObject()).string(RecordKeys::imageId);
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}

// Lists that the server sends only when it has something: nil (empty) otherwise.
template <class Record>
QList<std::shared_ptr<Record>> nonEmptyProductList(const RecordReader &reader, const QString &key)
{
    const auto array = reader.array(key);
    if (!array || array->isEmpty())
        return {};
    return *RecordLists::listWithArray<Record>(*array);
}

QList<std::shared_ptr<JurvanProduct>> productsOf(const std::optional<QJsonArray> &array)
{
    QList<std::shared_ptr<JurvanProduct>> products;
    for (const QJsonValue &element : array.value_or(QJsonArray())) {
        // The list may mix product classes. Elements that yield no product, for instance because
        // their type is 3, are dropped, so the result holds no null pointers.
        if (auto product = JurvanProduct::productWithDictionary(element))
            products.append(std::move(product));
    }
    return products;
}

// The page class of each product type, by index.
const QStringList pageClassNames = {
    QStringLiteral("BuyerProductDetailViewController"),
    QStringLiteral("BuyerFlashSaleProductDetailViewController"),
    QStringLiteral("BuyerGroupProductDetailViewController"),
};

// The page of a product type for the request, nullptr for a type without one.
std::unique_ptr<QObject> productPage(qint32 type, ScreenRequest request)
{
    // The request is taken by value, so the class name can be filled in here and callers need not
    // set it.
    request.className = JurvanProduct::productControllerClassOfType(type);
    if (request.className.isNull())
        return nullptr;
    return ViewControllerRegistry::make({request});
}

} // namespace

std::shared_ptr<JurvanProduct> JurvanProduct::productWithDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    // Types outside 0 to 2 give nullptr. The chosen class receives the whole value and reads it
    // from the start.
    switch (RecordReader(*dictionary).stringToInt(RecordKeys::type)) {
    case 0:
        return fromDictionary(value);
    case 1:
        return FlashSaleProduct::fromDictionary(value);
    case 2:
        return GroupProduct::fromDictionary(value);
    default:
        return nullptr;
    }
}

std::shared_ptr<JurvanProduct> JurvanProduct::fromDictionary(const QJsonValue &value)
{
    // The type is not tested here: a dictionary of type 1 passed straight in is still built as a
    // plain product.
    return build<JurvanProduct>(value);
}

QString JurvanProduct::productControllerClassOfType(qint32 type)
{
    // The range test must come first, as at() requires a valid index. Type 2 gives the group page,
    // while -1 and 3 give a null string, which productPage takes as "no page".
    return (type >= 0 && type < pageClassNames.size()) ? pageClassNames.at(type) : QString();
}

std::unique_ptr<QObject> JurvanProduct::controllerWithProductId(const QString &productId, qint32 type,
                                                               const std::shared_ptr<JurvanShop> &shop)
{
    ScreenRequest request;
    // Only the id is known here, so the type has to come from the caller; the other variants ask
    // the product itself.
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = productId;
    request.shop = shop;
    return productPage(type, std::move(request));
}

std::unique_ptr<QObject> JurvanProduct::controllerWithProduct(const std::shared_ptr<JurvanProduct> &product,
                                                             const std::shared_ptr<JurvanShop> &shop)
{
    // Checked before use because the type is read from the product below.
    if (!product)
        return nullptr;
    ScreenRequest request;
    request.initializer = ScreenRequest::Initializer::WithProduct;
    request.record = product;
    request.shop = shop;
    return productPage(product->renderType(), std::move(request));
}

std::unique_ptr<QObject> JurvanProduct::controllerWithRenderableProduct(
    const std::shared_ptr<RenderableProduct> &product, const std::shared_ptr<JurvanShop> &shop)
{
    if (!product)
        return nullptr;
    ScreenRequest request;
    request.initializer = ScreenRequest::Initializer::WithProduct;
    // Uses the same initializer as controllerWithProduct but passes the product in renderable
    // instead of record, since it need not be a JurvanProduct.
    request.renderable = product;
    request.shop = shop;
    return productPage(product->renderType(), std::move(request));
}

std::unique_ptr<QObject> JurvanProduct::controllerWithShop(const std::shared_ptr<JurvanShop> &shop) const
{
    // Works only for a product owned by a shared_ptr. For any other object lock() gives null, and
    // the result is nullptr instead of the exception shared_from_this() would throw. The cast is
    // needed because this method is const.
    return controllerWithProduct(std::const_pointer_cast<JurvanProduct>(weak_from_this().lock()), shop);
}

void JurvanProduct::readFields(const RecordReader &reader)
{
    productId = reader.string(QStringLiteral("id"));
    name = reader.string(RecordKeys::name);
    desc = reader.string(RecordKeys::desc);
    imageIds = imageIdsOf(reader.array(QStringLiteral("images")));
    price = Money::fromText(reader.string(priceKey));
    regularPrice = Money::fromText(reader.string(regularPriceKey));
    stock = reader.stringToInt(stockKey);
    pin = reader.stringToInt(RecordKeys::pin);
    type = reader.stringToInt(RecordKeys::type);
    distance = reader.numberToInt(distanceKey);
    shopId = reader.string(RecordKeys::itemId);
    readStat(reader);
    status = reader.stringToInt(RecordKeys::status);
    // Both flags come from the status read just above. Bit 1 set means offline and bit 2 means
    // auditing: 0 is online, 1 offline, 2 online and auditing, 3 offline and auditing.
    online = (status & 1) == 0;
    auditing = (status & 2) != 0;
    deliveryArea = reader.string(QStringLiteral("deliveryArea"));
    deliveryTime = reader.stringToInt(QStringLiteral("deliveryTime"));
    reviews = nonEmptyProductList<ProductReview>(reader, reviewsKey);
    comments = nonEmptyProductList<ProductComment>(reader, RecordKeys::comments);
    recommendInfo = ProductRecommendInfo::fromDictionary(reader.raw(recommendKey));
    relatedProducts = productsOf(reader.array(QStringLiteral("relatedProducts")));
    simpleShop = SimpleShop::fromDictionary(reader.raw(simpleShopKey));
    readAdmin(reader);
    readData(reader);
}

void JurvanProduct::readStat(const RecordReader &reader)
{
    const auto stat = reader.dictionary(QStringLiteral("stat"));
    if (!stat)
        return;
    const RecordReader statReader(*stat);
    reviewCount = statReader.stringToInt(reviewsKey);
    commentCount = statReader.stringToInt(RecordKeys::comments);
    rate = statReader.stringToFloat(rateKey);
    total = statReader.stringToInt(QStringLiteral("total"));
    finishTotal = statReader.stringToInt(QStringLiteral("finishTotal"));
}

void JurvanProduct::readAdmin(const RecordReader &reader)
{
    const auto admin = reader.dictionary(QStringLiteral("admin"));
    // An empty "admin" object is treated like a missing one, and both flags keep their values.
    if (!admin || admin->isEmpty())
        return;
    const RecordReader adminReader(*admin);
    // Any number above 0 counts as true; 0 and negative numbers count as false.
    editable = adminReader.stringToInt(QStringLiteral("editable")) > 0;
    cliped = adminReader.stringToInt(QStringLiteral("cliped")) > 0;
}

void JurvanProduct::readData(const RecordReader &reader)
{
    const auto data = reader.dictionary(QStringLiteral("data"));
    if (!data || data->isEmpty())
        return;
    const RecordReader dataReader(*data);
    shareDiscount = dataReader.stringToInt(QStringLiteral("shareDiscount")) > 0;
    // "a;b" gives two commitments. Empty parts are kept, so "a;" gives "a" and an empty string.
    // renderJoinedCommitments joins with the same separator, and the two must stay in step.
    const QString commitment = dataReader.string(QStringLiteral("commitment"));
    if (!commitment.isEmpty())
        commitments = commitment.split(QLatin1Char(';'));
    // An image id, a width and a height joined by ";".
    const QString shareFlowImage = dataReader.string(QStringLiteral("shareFlowImage"));
    const QStringList parts = shareFlowImage.isEmpty() ? QStringList() : shareFlowImage.split(QLatin1Char(';'));
    // "pic;750;300" gives the id "pic" and a size of 750 by 300. With fewer than three parts
    // neither is set, so an id never comes without a size.
    if (parts.size() >= 3) {
        shareFlowImageId = parts.at(0);
        shareFlowImageSize = QSizeF(RecordReader::integerValue(parts.at(1)), RecordReader::integerValue(parts.at(2)));
    }
    shareFlowURL = dataReader.string(QStringLiteral("shareFlowUrl"));
}

std::shared_ptr<JurvanProduct> JurvanProduct::copy() const
{
    return finishCopy(std::make_shared<JurvanProduct>(*this));
}

std::shared_ptr<JurvanProduct> JurvanProduct::plainCopy() const
{
    // The qualified call runs this class's copy even on a derived object, so the result is a plain
    // JurvanProduct.
    return JurvanProduct::copy();
}

std::shared_ptr<JurvanProduct> JurvanProduct::finishCopy(std::shared_ptr<JurvanProduct> copy) const
{
    // A copy is not a full duplicate: the total, the auditing flag and the delivery fields are
    // reset. Recommend info and simple shop get copies of their own, so changing them on one
    // product leaves the other alone.
    copy->total = 0;
    copy->auditing = false;
    copy->deliveryTime = 0;
    copy->deliveryArea = QString();
    copy->recommendInfo = recommendInfo ? recommendInfo->copy() : nullptr;
    copy->simpleShop = simpleShop ? simpleShop->copy() : nullptr;
    return copy;
}

bool JurvanProduct::operator==(const JurvanProduct &other) const
{
    // Stock, type and status are not compared, so equality cannot tell whether those changed. The
    // image ids must match in order as well.
    return this == &other
        || (JVSDUtilities::isString(productId, other.productId) && JVSDUtilities::isString(name, other.name)
            && JVSDUtilities::isString(desc, other.desc) && imageIds == other.imageIds && price == other.price);
}

QList<pf::CodingPtr> JurvanProduct::renderPictures() const
{
    QList<pf::CodingPtr> pictures;
    for (const QString &imageId : imageIds) {
        // Each picture carries just its id; nothing is loaded and no size is filled in here.
        auto picture = std::make_shared<JurvanImage>();
        picture->imageId = imageId;
        pictures.append(picture);
    }
    return pictures;
}

QString JurvanProduct::renderJoinedCommitments() const
{
    return commitments.isEmpty() ? QString() : commitments.join(QLatin1Char(';'));
}

const ArchiveKeys<JurvanProduct> &JurvanProduct::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanProduct>;
    // Archive names differ from the reply in places: the id is read from "id" but stored under the
    // productId key, and the ids gathered from "images" are stored as a list under imageId. Prices
    // go through MoneyAsFloat. Fields without an entry, such as the delivery and share ones, are
    // not written by this table.
    static const Keys keys{
        Keys::string(RecordKeys::productId, &JurvanProduct::productId),
        Keys::string(RecordKeys::name, &JurvanProduct::name),
        Keys::string(RecordKeys::desc, &JurvanProduct::desc),
        Keys::stringList(RecordKeys::imageId, &JurvanProduct::imageIds),
        Keys::field<ArchiveValue::MoneyAsFloat>(priceKey, &JurvanProduct::price),
        Keys::field<ArchiveValue::MoneyAsFloat>(regularPriceKey, &JurvanProduct::regularPrice),
        Keys::string(RecordKeys::itemId, &JurvanProduct::shopId),
        Keys::floating(rateKey, &JurvanProduct::rate),
        Keys::int32(stockKey, &JurvanProduct::stock),
        Keys::int32(reviewCountKey, &JurvanProduct::reviewCount),
        Keys::int32(commentCountKey, &JurvanProduct::commentCount),
        Keys::int32(RecordKeys::type, &JurvanProduct::type),
        Keys::int32(RecordKeys::pin, &JurvanProduct::pin),
        Keys::int32(RecordKeys::status, &JurvanProduct::status),
        Keys::nonEmptyObjects(reviewsKey, &JurvanProduct::reviews),
        Keys::int32(distanceKey, &JurvanProduct::distance),
        Keys::nonEmptyObjects(RecordKeys::comments, &JurvanProduct::comments),
        Keys::object(recommendKey, &JurvanProduct::recommendInfo),
        Keys::object(simpleShopKey, &JurvanProduct::simpleShop),
    };
    return keys;
}

void JurvanProduct::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanProduct::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    // Fills only the fields listed in the table and does not go through readFields.
    archiveKeys().decode(*this, coder);
}
