#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/GeoCoordinate.h"
#include "Platform/Foundation/Coding.h"

// A community area that a portal serves, with the application that serves it.
class JurvanRegion : public pf::Coding
{
public:
    QString aliases;
    QString appId;
    std::optional<GeoCoordinate> center;
    QString regionId;
    QString name;
    QString distance;

    static std::shared_ptr<JurvanRegion> fromDictionary(const QJsonValue &value);

    // appId, regionId and name only.
    bool operator==(const JurvanRegion &other) const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanRegion"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanRegion> &archiveKeys();
};
