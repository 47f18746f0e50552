#include "Core/API/Uploads/JurvanCommentUploadTask.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QStringList>
#include <QVariant>

QString JurvanCommentUploadTask::imageString(const QList<pf::CodingPtr> &pictures)
{
    QStringList ids;
    for (const pf::CodingPtr &picture : pictures) {
        const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(picture);
        ids.append(draftImage ? draftImage->imageId : QString());
    }
    // Empty, not nil, without pictures: the field is still sent.
    return ids.isEmpty() ? QStringLiteral("") : ids.join(QLatin1Char(';'));
}

void JurvanCommentUploadTask::someImageUploadFailed()
{
    pf::NotificationCenter::defaultCenter().post(ImageFailedNotification, QVariant::fromValue(shared_from_this()));
}
