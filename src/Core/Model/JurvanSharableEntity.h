#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "Core/Model/Context/ShareUploadTaskFactory.h"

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
    // A new task preset with this record's ids; the compose screen adds the targets, the words
    // and the picture and starts it.
    virtual std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const = 0;

protected:
    // For shareUploadTask: a new task of the record's kind with the record's ids.
    std::shared_ptr<JurvanShareUploadTask> presetShareUploadTask(ShareUploadTaskFactory::Kind kind) const
    {
        return ShareUploadTaskFactory::presetTask(kind, sharableEntityId(), sharableItemId());
    }
};
