#pragma once

#include "Core/API/JurvanShareUploadTask.h"

// The share of an article (entityId) as a feed item (itemId).
class JurvanShareArticleUploadTask : public JurvanShareUploadTask
{
protected:
    void allImagesUploaded() override;
};
