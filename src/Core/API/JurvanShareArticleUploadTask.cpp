#include "Core/API/JurvanShareArticleUploadTask.h"

#include "Core/API/JurvanSDLibrary.h"

void JurvanShareArticleUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareArticle(entityId, itemId, targets, shareText, imageId,
                                                   resultJudgedCompletion()));
}
