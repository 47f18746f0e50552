#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

// A list of records as an archive's root holds it (a list of pf::CodingPtr), and back.
class ArchivedRecordList
{
public:
    ArchivedRecordList() = delete;

    template <class T>
    static QVariant root(const QList<std::shared_ptr<T>> &records)
    {
        QVariantList values;
        values.reserve(records.size());
        for (const auto &record : records)
            values.append(QVariant::fromValue(pf::CodingPtr(record)));
        return values;
    }

    // nil unless the root is a list; entries of another class are left out.
    template <class T>
    static std::optional<QList<std::shared_ptr<T>>> records(const QVariant &root)
    {
        if (root.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QList<std::shared_ptr<T>> list;
        for (const QVariant &value : root.toList()) {
            if (auto record = std::dynamic_pointer_cast<T>(value.value<pf::CodingPtr>()))
                list.append(std::move(record));
        }
        return list;
    }
};
