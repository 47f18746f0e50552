#pragma once

#include "Core/API/Uploads/JurvanShareUploadTask.h"

// The share of a coupon (entityId); the server judges it by "code" and explains a refusal.
class JurvanShareCouponUploadTask : public JurvanShareUploadTask
{
protected:
    void allImagesUploaded() override;
};
