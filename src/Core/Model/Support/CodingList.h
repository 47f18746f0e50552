#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

// Lists of records in the form that result dictionaries, notifications and archive files carry
// them: a QVariantList of pf::CodingPtr.
namespace CodingList {

template <class T> QVariantList toVariantList(const QList<std::shared_ptr<T>> &records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const auto &record : records)
        list.append(QVariant::fromValue(pf::CodingPtr(record)));
    return list;
}

// Nil unless the value is a list; elements of another class are left out.
template <class T> std::optional<QList<std::shared_ptr<T>>> fromVariant(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<std::shared_ptr<T>> records;
    for (const QVariant &element : value.toList()) {
        if (auto record = std::dynamic_pointer_cast<T>(element.value<pf::CodingPtr>()))
            records.append(std::move(record));
    }
    return records;
}

} // namespace CodingList
