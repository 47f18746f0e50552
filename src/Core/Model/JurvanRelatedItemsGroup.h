/*
 * Declares a group that owns its title and shares its item objects, so a copied group points at
 * the same items. It can be filled from JSON or from an archive.
 */
#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanRelatedItem;

// A titled group of related items.
class JurvanRelatedItemsGroup : public pf::Coding
{
public:
    QString title;
    // No value means no list was given or the JSON array was empty, so test it before
    // dereferencing.
    std::optional<QList<std::shared_ptr<JurvanRelatedItem>>> items;

    // Unchecked guard.
    static std::shared_ptr<JurvanRelatedItemsGroup> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanRelatedItemsGroup"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanRelatedItemsGroup> &archiveKeys();
};
