#include "Core/API/Uploads/JurvanShareArticleUploadTask.h"

#include "Core/API/Facade/JurvanSDLibrary.h"

void JurvanShareArticleUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareArticle(entityId, itemId, targets, shareText, imageId,
                                                   resultJudgedCompletion()));
}
