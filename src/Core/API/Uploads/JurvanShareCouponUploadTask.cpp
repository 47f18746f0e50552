#include "Core/API/Uploads/JurvanShareCouponUploadTask.h"

#include "Core/API/Facade/JurvanSDLibrary.h"

void JurvanShareCouponUploadTask::allImagesUploaded()
{
    keepShareRequest(
        JurvanSDLibrary::shareCoupon(entityId, itemId, targets, shareText, imageId, codeJudgedCompletion()));
}
