#pragma once

#include "Core/API/Uploads/JurvanShareUploadTask.h"

#include <QtGlobal>

// The share of an item a web page offers through its script, sent with the page's own type
// number; such an item usually sets no ids, and then the request carries none.
class JurvanShareWebItemUploadTask : public JurvanShareUploadTask
{
public:
    qint32 itemType = 0;

protected:
    void allImagesUploaded() override;
};
