#include "UICommon/Cells/JurvanImageSource.h"

#include "UICategories/UIImageViewExtensions.h"

void showImageSource(pf::ImageView *view, const JurvanImageSource &image, qreal width, qreal height)
{
    std::visit(
        [view, width, height](const auto &source) {
            using Source = std::decay_t<decltype(source)>;
            if constexpr (std::is_same_v<Source, std::monostate>)
                UIImageViewExtensions::setImage(view, pf::CodingPtr(), width, height);
            else
                UIImageViewExtensions::setImage(view, source, width, height);
        },
        image);
}
