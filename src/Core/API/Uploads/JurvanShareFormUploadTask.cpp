#include "Core/API/Uploads/JurvanShareFormUploadTask.h"

#include "Core/API/Facade/JurvanSDLibrary.h"

void JurvanShareFormUploadTask::allImagesUploaded()
{
    keepShareRequest(JurvanSDLibrary::shareShop(entityId, targets, shareText, imageId, resultJudgedCompletion()));
}
