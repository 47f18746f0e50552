#include "Core/API/Catalog/SPCategoryTree.h"

#include "Core/Model/JurvanSPCategory.h"
#include "Platform/Foundation/Coding.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {

std::shared_ptr<JurvanSPCategory> categoryOf(const QVariant &element)
{
    const int type = element.typeId();
    if (type == qMetaTypeId<pf::CodingPtr>())
        return std::dynamic_pointer_cast<JurvanSPCategory>(element.value<pf::CodingPtr>());
    if (type == QMetaType::QVariantMap)
        return JurvanSPCategory::fromDictionary(QJsonObject::fromVariantMap(element.toMap()));
    if (type == QMetaType::QJsonObject)
        return JurvanSPCategory::fromDictionary(element.toJsonObject());
    if (type == QMetaType::QJsonValue && element.toJsonValue().isObject())
        return JurvanSPCategory::fromDictionary(element.toJsonValue());
    return nullptr;
}

const QString topLevelParent = QStringLiteral("0");

} // namespace

SPCategoryTree::CategoryList SPCategoryTree::topCategories(const QVariantList &elements)
{
    CategoryList all;
    for (const QVariant &element : elements) {
        if (auto category = categoryOf(element))
            all.append(std::move(category));
    }
    CategoryList tops;
    for (const auto &category : all) {
        if (category->parentId == topLevelParent)
            tops.append(category);
    }
    for (const auto &top : tops) {
        CategoryList children;
        // A top category with the id "0" would hold the top level, itself included: a loop
        // that no screen or archive could walk. "0" marks the top level only.
        if (top->catId != topLevelParent) {
            for (const auto &category : all) {
                if (category->parentId == top->catId)
                    children.append(category);
            }
        }
        top->subCats = children;
    }
    return tops;
}
