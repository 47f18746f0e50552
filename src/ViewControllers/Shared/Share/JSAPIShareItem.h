#pragma once

#include "Core/Model/JurvanSharableEntity.h"

#include <QString>
#include <QStringList>

#include <memory>

// The sharable thing a web page hands over with its script's "share" call: type, entity id,
// text, (unused), address and image id, each percent-decoded, "(null)" meaning none. GUI thread.
class JSAPIShareItem : public JurvanSharableEntity
{
public:
    static constexpr int kParameterCount = 6;

    // Null for fewer than six parameters.
    static std::shared_ptr<JSAPIShareItem> fromParameters(const QStringList &parameters);
    // "(null)" gives a null string; anything else is percent-decoded.
    static QString stringOrNil(const QString &text);

    QString type() const { return m_type; }
    QString entityId() const { return m_entityId; }
    QString text() const { return m_text; }
    QString url() const { return m_url; }
    QString image() const { return m_image; }

    QString sharableEntityId() const override { return m_entityId; }
    QString sharableItemId() const override { return m_entityId; }
    // The text, a space and the address.
    QString sharableText() const override;
    std::optional<QStringList> sharableImageIds() const override;
    qint32 shareType() const override { return m_type.toInt(); }
    // A web-item task with the page's type only: the item's ids are not sent.
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override;

private:
    QString m_type;
    QString m_entityId;
    QString m_text;
    QString m_url;
    QString m_image;
};
