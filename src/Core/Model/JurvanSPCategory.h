#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanClip;

// A category of service providers: a top category ("0" as parent) with its sub-categories.
class JurvanSPCategory : public pf::Coding
{
public:
    QString catId;
    QString parentId;
    QString catName;
    bool lbs = false; // the provider list shows a map
    std::optional<QList<std::shared_ptr<JurvanSPCategory>>> subCats;
    std::shared_ptr<JurvanClip> clip; // the column the category stands for, if any

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanSPCategory> fromDictionary(const QJsonValue &value);
    // The category a service-provider column (sub-kind 2) stands for; nil for other columns.
    static std::shared_ptr<JurvanSPCategory> fromClip(const JurvanClip &clip);

    bool operator==(const JurvanSPCategory &other) const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanSPCategory"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanSPCategory> &archiveKeys();
};
