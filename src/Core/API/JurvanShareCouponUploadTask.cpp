#include "Core/API/JurvanShareCouponUploadTask.h"

#include "Core/API/JurvanSDLibrary.h"

void JurvanShareCouponUploadTask::allImagesUploaded()
{
    keepShareRequest(
        JurvanSDLibrary::shareCoupon(entityId, itemId, targets, shareText, imageId, codeJudgedCompletion()));
}
