#include "ViewControllers/Shared/ImagePicker/ALAssetExtensions.h"

#include <vector>

namespace {

// Weak references, so a mark never outlives its photo object nor passes to another object
// that happens to take the same address.
std::vector<std::weak_ptr<const pf::PhotoAsset>> &marked()
{
    static std::vector<std::weak_ptr<const pf::PhotoAsset>> assets;
    return assets;
}

auto findMarked(const std::shared_ptr<const pf::PhotoAsset> &asset)
{
    std::erase_if(marked(), [](const auto &entry) { return entry.expired(); });
    return std::find_if(marked().begin(), marked().end(), [&asset](const auto &entry) { return entry.lock() == asset; });
}

} // namespace

bool ALAssetExtensions::selected(const std::shared_ptr<const pf::PhotoAsset> &asset)
{
    return asset && findMarked(asset) != marked().end();
}

void ALAssetExtensions::setSelected(const std::shared_ptr<const pf::PhotoAsset> &asset, bool selected)
{
    if (!asset)
        return;
    const auto found = findMarked(asset);
    if (selected && found == marked().end())
        marked().push_back(asset);
    else if (!selected && found != marked().end())
        marked().erase(found);
}
