#include "Core/API/Uploads/JurvanShareArticleUploadTask.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"

void JurvanShareArticleUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibraryArticles::shareArticle(entityId, itemId, targets, shareText, imageId,
                                                   resultJudgedCompletion()));
}
