#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// What the share screens read from any sharable record.
class JurvanSharableEntity
{
public:
    // The kind of shared thing.
    enum ShareType : qint32 { ShareApplication = 0, ShareArticle = 1, ShareShop = 2, ShareCoupon = 3 };

    virtual ~JurvanSharableEntity() = default;

    virtual QString sharableEntityId() const = 0;
    virtual QString sharableItemId() const = 0;
    virtual QString sharableText() const = 0;
    virtual std::optional<QStringList> sharableImageIds() const = 0;
    virtual qint32 shareType() const = 0;
};
