#include "Core/API/Uploads/JurvanShareWebItemUploadTask.h"

#include "Core/API/Facade/JurvanSDLibrary.h"

void JurvanShareWebItemUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareArticle(entityId, itemId, targets, shareText, imageId, itemType,
                                                   resultJudgedCompletion()));
}
