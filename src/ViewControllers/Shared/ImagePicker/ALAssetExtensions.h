#pragma once

#include "Platform/Device/PhotoAsset.h"

#include <memory>

// The selection mark the image grid keeps on a photo of the library, for as long as that photo
// object lives (a new object for the same photo starts unmarked). GUI thread.
class ALAssetExtensions
{
public:
    ALAssetExtensions() = delete;

    static bool selected(const std::shared_ptr<const pf::PhotoAsset> &asset);
    static void setSelected(const std::shared_ptr<const pf::PhotoAsset> &asset, bool selected);
};
