#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A sub-category of a column, shown in the column's tag bar.
class JurvanClipTag : public pf::Coding
{
public:
    QString tagId;
    QString name;

    static std::shared_ptr<JurvanClipTag> fromDictionary(const QJsonValue &value);
    static std::optional<QList<std::shared_ptr<JurvanClipTag>>> tagsWithArray(const QJsonValue &value);
    // The tag for all of a column's content: no id, the name "全部内容".
    static std::shared_ptr<JurvanClipTag> homeTag();

    bool operator==(const JurvanClipTag &other) const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanClipTag"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanClipTag> &archiveKeys();
};
