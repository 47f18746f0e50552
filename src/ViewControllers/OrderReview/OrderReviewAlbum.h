#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>

namespace pf {
class ViewController;
} // namespace pf

// A review's pictures in the picture pager (by class name), opened on the tapped one.
class OrderReviewAlbum
{
public:
    static inline const char *const ClassName = "ShopAlbumViewController";

    OrderReviewAlbum() = delete;

    // Nothing opens without a navigation stack or a registered pager.
    static void push(pf::ViewController *from, const QList<pf::CodingPtr> &pictures, int index);
};
