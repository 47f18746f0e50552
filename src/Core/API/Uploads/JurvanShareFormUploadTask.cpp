#include "Core/API/Uploads/JurvanShareFormUploadTask.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"

void JurvanShareFormUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibraryArticles::shareShop(entityId, targets, shareText, imageId, resultJudgedCompletion()));
}
