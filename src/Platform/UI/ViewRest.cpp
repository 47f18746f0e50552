#include "Platform/UI/ViewRest.h"

#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/ImageView.h"

#include <algorithm>

namespace pf {

bool ViewRest::isAtRest(const QWidget *root)
{
    if (AnimationDriver::instance().endingCount() > 0)
        return false;
    const auto images = root->findChildren<ImageView *>();
    return std::none_of(images.cbegin(), images.cend(),
                        [](const ImageView *image) { return image->remoteImage().isLoading(); });
}

} // namespace pf
