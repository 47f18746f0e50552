#pragma once

#include "Core/API/Uploads/JurvanShareWebItemUploadTask.h"

// The share of a plugin page: a web item of type 0.
class JurvanSharePluginUploadTask : public JurvanShareWebItemUploadTask
{
public:
    JurvanSharePluginUploadTask() { itemType = 0; }
};
