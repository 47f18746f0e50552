#include "Core/API/Uploads/JurvanShareWebItemUploadTask.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"

void JurvanShareWebItemUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibraryArticles::shareArticle(entityId, itemId, targets, shareText, imageId, itemType,
                                                   resultJudgedCompletion()));
}
