/*
 * Announces a failed picture with the task as object; the comment itself is not sent here.
 */
#include "Core/API/Uploads/JurvanCommentUploadTask.h"

#include "Platform/Foundation/NotificationCenter.h"

#include <QVariant>

void JurvanCommentUploadTask::someImageUploadFailed()
{
    pf::NotificationCenter::defaultCenter().post(ImageFailedNotification, QVariant::fromValue(shared_from_this()));
}
