#include "Core/API/JurvanShareWebItemUploadTask.h"

#include "Core/API/JurvanSDLibrary.h"

void JurvanShareWebItemUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareArticle(entityId, itemId, targets, shareText, imageId, itemType,
                                                   resultJudgedCompletion()));
}
