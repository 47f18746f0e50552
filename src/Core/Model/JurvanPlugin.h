#pragma once

#include "Core/Model/JurvanSharableEntity.h"

#include <QString>

class JurvanClip;

// A plug-in web page (the page of a plug-in column) as the share screens see it: its share text
// and picture, shared as the application's own kind (0) without entity or item ids.
class JurvanPlugin : public JurvanSharableEntity
{
public:
    QString shareText;
    QString imageId;

    // The plug-in page of a column: the column's name followed by its page address, and the
    // column's picture.
    static std::shared_ptr<JurvanPlugin> fromClip(const JurvanClip &clip);

    QString sharableEntityId() const override { return {}; }
    QString sharableItemId() const override { return {}; }
    QString sharableText() const override { return shareText; }
    // Its picture alone; nil without one.
    std::optional<QStringList> sharableImageIds() const override;
    qint32 shareType() const override { return ShareApplication; }
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override;
};
