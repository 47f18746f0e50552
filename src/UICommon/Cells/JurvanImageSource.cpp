#include "UICommon/Cells/JurvanImageSource.h"

#include "Core/Model/JurvanImage.h"
#include "UICategories/UIImageViewExtensions.h"

#include <algorithm>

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

bool sameImageSource(const JurvanImageSource &a, const JurvanImageSource &b)
{
    if (a.index() != b.index())
        return false;
    if (const auto *image = std::get_if<pf::Image>(&a))
        return image->bitmap().cacheKey() == std::get<pf::Image>(b).bitmap().cacheKey();
    if (const auto *id = std::get_if<QString>(&a))
        return *id == std::get<QString>(b);
    if (const auto *record = std::get_if<pf::CodingPtr>(&a)) {
        const pf::CodingPtr &other = std::get<pf::CodingPtr>(b);
        if (*record == other)
            return true;
        // A page reloaded from the server brings new records for the same pictures.
        const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(*record);
        const auto otherServerImage = std::dynamic_pointer_cast<JurvanImage>(other);
        return serverImage && otherServerImage && *serverImage == *otherServerImage;
    }
    return true;
}

bool sameImageSources(const QList<JurvanImageSource> &a, const QList<JurvanImageSource> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameImageSource);
}
