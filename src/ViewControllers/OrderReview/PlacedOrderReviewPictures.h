#pragma once

#include "ViewControllers/Shared/FormPictures/FormPictureGrid.h"

#include <functional>

// A review's pictures, at most kMaxCount: a photo joins the list at once (it is also saved to the
// album and, once found there, remembers its album address); the album picker's choice replaces
// the list. The review's own picture row draws them; the owner hears of every change.
class PlacedOrderReviewPictures : public FormPictureGrid
{
    Q_OBJECT

public:
    static constexpr qint32 kMaxCount = 8;

    PlacedOrderReviewPictures(pf::ViewController *screen, std::function<void()> changed);
};
