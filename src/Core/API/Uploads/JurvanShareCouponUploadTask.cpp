#include "Core/API/Uploads/JurvanShareCouponUploadTask.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"

void JurvanShareCouponUploadTask::allImagesUploaded()
{
    keepShareRequest(
        JurvanSDLibraryCoupons::shareCoupon(entityId, itemId, targets, shareText, imageId, codeJudgedCompletion()));
}
