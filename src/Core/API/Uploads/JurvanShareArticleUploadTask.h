#pragma once

#include "Core/API/Uploads/JurvanShareUploadTask.h"

// The share of an article (entityId) as a feed item (itemId).
class JurvanShareArticleUploadTask : public JurvanShareUploadTask
{
protected:
    void allImagesUploaded() override;
};
