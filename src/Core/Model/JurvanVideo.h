/*
 * Declares a video record that can be read from JSON or a DomValue, compared by value and
 * archived. Both readers return a shared pointer that may be null, so callers must test it.
 */
#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A forward declaration is enough because the header only takes DomValue by reference.
class DomValue;

// A video attached to an article.
class JurvanVideo : public pf::Coding
{
public:
    QString desc;
    QString imageId; // "image" on the wire and in the archive
    QString mp4;
    QString title;
    QString url;

    static std::shared_ptr<JurvanVideo> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanVideo> fromDictionary(const DomValue &value);

    bool operator==(const JurvanVideo &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanVideo"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    // The body lives in the source file, so instantiations must be made there.
    template <class Reader>
    static std::shared_ptr<JurvanVideo> readFrom(const typename Reader::Value &value);
    static const ArchiveKeys<JurvanVideo> &archiveKeys();
};
