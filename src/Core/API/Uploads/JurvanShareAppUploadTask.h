#pragma once

#include "Core/API/Uploads/JurvanShareUploadTask.h"

// The share of the application itself: only the words go to the chosen vendors.
class JurvanShareAppUploadTask : public JurvanShareUploadTask
{
protected:
    void allImagesUploaded() override;
};
