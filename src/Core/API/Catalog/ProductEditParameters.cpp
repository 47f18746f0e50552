#include "Core/API/Catalog/ProductEditParameters.h"

#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

QVariantMap ProductEditParameters::common(const Target &target, const QString &type, const Texts &texts)
{
    QVariantMap parameters{{QStringLiteral("type"), type}};
    NSMutableDictionaryUtility::safeSetObject(parameters, target.id, target.key);
    NSMutableDictionaryUtility::safeSetObject(parameters, texts.name, QStringLiteral("name"));
    NSMutableDictionaryUtility::safeSetObject(parameters, texts.desc, QStringLiteral("desc"));
    NSMutableDictionaryUtility::safeSetObject(parameters, texts.imageId, QStringLiteral("imageId"));
    return parameters;
}

void ProductEditParameters::setStock(QVariantMap &parameters, qint32 stock)
{
    if (stock >= 0)
        NSMutableDictionaryUtility::setIntStr(parameters, stock, QStringLiteral("stock"));
}

void ProductEditParameters::setSaleWindow(QVariantMap &parameters, const QString &start, const QString &close)
{
    NSMutableDictionaryUtility::safeSetObject(parameters, start, QStringLiteral("groupStartTime"));
    NSMutableDictionaryUtility::safeSetObject(parameters, close, QStringLiteral("groupCloseTime"));
}

QVariantMap ProductEditParameters::retail(const Target &target, const Texts &texts, const Retail &fields)
{
    QVariantMap parameters = common(target, QStringLiteral("0"), texts);
    JurvanRequestParameters::setMoney(parameters, fields.price, QStringLiteral("price"));
    setStock(parameters, fields.stock);
    return parameters;
}

QVariantMap ProductEditParameters::flashSale(const Target &target, const Texts &texts, const FlashSale &fields)
{
    QVariantMap parameters = common(target, QStringLiteral("1"), texts);
    JurvanRequestParameters::setMoney(parameters, fields.price, QStringLiteral("price"));
    setStock(parameters, fields.stock);
    JurvanRequestParameters::setMoney(parameters, fields.groupPrice, QStringLiteral("groupPrice"));
    JurvanRequestParameters::setPositive(parameters, fields.groupLimit, QStringLiteral("groupLimit"));
    setSaleWindow(parameters, fields.groupStart, fields.groupClose);
    JurvanRequestParameters::setPositive(parameters, fields.groupMaxAmount, QStringLiteral("groupMaxAmount"));
    return parameters;
}

QVariantMap ProductEditParameters::groupBuy(const Target &target, const Texts &texts, const GroupBuy &fields)
{
    QVariantMap parameters = common(target, QStringLiteral("2"), texts);
    if (fields.originPrice > Money())
        JurvanRequestParameters::setMoney(parameters, fields.originPrice, QStringLiteral("regularPrice"));
    setStock(parameters, fields.stock);
    JurvanRequestParameters::setMoney(parameters, fields.groupPrice, QStringLiteral("groupPrice"));
    JurvanRequestParameters::setPositive(parameters, fields.groupMinAmount, QStringLiteral("groupMinAmount"));
    JurvanRequestParameters::setPositive(parameters, fields.groupLimit, QStringLiteral("groupLimit"));
    setSaleWindow(parameters, fields.groupStart, fields.groupClose);
    NSMutableDictionaryUtility::safeSetObject(parameters, fields.groupNotice, QStringLiteral("groupNotice"));
    JurvanRequestParameters::setPositive(parameters, fields.groupMaxAmount, QStringLiteral("groupMaxAmount"));
    JurvanRequestParameters::setPositive(parameters, fields.deliveryTime, QStringLiteral("deliveryTime"));
    NSMutableDictionaryUtility::safeSetObject(parameters, fields.deliveryArea, QStringLiteral("deliveryArea"));
    JurvanRequestParameters::setFlag(parameters, fields.overrideShop, QStringLiteral("overrideShop"));
    return parameters;
}
