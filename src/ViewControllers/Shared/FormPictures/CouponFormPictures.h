#pragma once

#include "ViewControllers/Shared/FormPictures/FormPictureGrid.h"

#include <functional>

// The coupon form's pictures (also the shop editor's gallery): at most eight, picked by camera
// (the photo also goes to the album) or by the album picker, deleted in the browser.
class CouponFormPictures : public FormPictureGrid
{
    Q_OBJECT

public:
    // `willPick` closes what the form is editing before a sheet opens; `changed` follows every change.
    CouponFormPictures(pf::ViewController *form, std::function<void()> willPick, std::function<void()> changed);
};
