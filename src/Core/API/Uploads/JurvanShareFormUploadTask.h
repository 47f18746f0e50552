#pragma once

#include "Core/API/Uploads/JurvanShareUploadTask.h"

// The share of a shop, known to the server as a form (entityId, the form id).
class JurvanShareFormUploadTask : public JurvanShareUploadTask
{
protected:
    void allImagesUploaded() override;
};
