#include "Core/API/JurvanShareFormUploadTask.h"

#include "Core/API/JurvanSDLibrary.h"

void JurvanShareFormUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareShop(entityId, targets, shareText, imageId, resultJudgedCompletion()));
}
