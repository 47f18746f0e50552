#include "ViewControllers/Seller/ProductManagement/ProductManagementRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanProduct.h"

#include <QJsonArray>
#include <QJsonObject>

bool ProductManagementRules::isGoodReply(const QJsonValue &reply)
{
    return ReplyVerdict(reply, std::nullopt).accepted();
}

QString ProductManagementRules::messageOr(const QJsonValue &reply, const QString &fallback)
{
    return ReplyVerdict(reply, std::nullopt).failureText(fallback);
}

bool ProductManagementRules::acceptFirstPage(const QJsonValue &reply)
{
    return acceptPage(reply, true);
}

bool ProductManagementRules::acceptNextPage(const QJsonValue &reply)
{
    return acceptPage(reply, false);
}

bool ProductManagementRules::acceptPage(const QJsonValue &reply, bool replace)
{
    if (!isGoodReply(reply))
        return false;
    const QJsonObject page = reply.toObject();
    if (replace)
        m_products.clear();
    for (const QJsonValue &element : page.value(QStringLiteral("items")).toArray())
        if (auto product = JurvanProduct::productWithDictionary(element))
            m_products.append(std::move(product));
    if (replace)
        m_paging.reopen();
    m_paging.takeCursorOf(page);
    return true;
}

int ProductManagementRules::rowOfProductId(const QString &productId) const
{
    for (int row = 0; row < m_products.size(); ++row)
        if (m_products.at(row)->productId == productId)
            return row;
    return -1;
}

std::shared_ptr<JurvanProduct> ProductManagementRules::productWithId(const QString &productId) const
{
    const int row = rowOfProductId(productId);
    return row < 0 ? nullptr : m_products.at(row);
}

bool ProductManagementRules::movePinned(const QString &productId, bool pinned)
{
    const int row = rowOfProductId(productId);
    if (row < 0)
        return false;
    std::shared_ptr<JurvanProduct> product = m_products.takeAt(row);
    product->pin = pinned ? 1 : 0;
    if (pinned)
        m_products.prepend(product);
    else
        m_products.append(product);
    return true;
}

void ProductManagementRules::insertNewProduct(const std::shared_ptr<JurvanProduct> &product)
{
    for (int row = 0; row < m_products.size(); ++row)
        if (m_products.at(row)->pin == 0) {
            m_products.insert(row, product);
            return;
        }
    m_products.append(product);
}

bool ProductManagementRules::replaceProduct(const JurvanProduct &old, const std::shared_ptr<JurvanProduct> &saved)
{
    for (auto &product : m_products)
        if (*product == old) {
            product = saved;
            return true;
        }
    return false;
}
