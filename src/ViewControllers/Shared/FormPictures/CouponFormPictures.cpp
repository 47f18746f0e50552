/*
 * Fixes the shared picture grid to the coupon limit of eight and to album picking, adding no
 * behaviour of its own.
 */
#include "ViewControllers/Shared/FormPictures/CouponFormPictures.h"

#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"

CouponFormPictures::CouponFormPictures(pf::ViewController *form, std::function<void()> willPick,
                                       std::function<void()> changed)
    : FormPictureGrid(form, CouponFormRules::kMaxImageCount, Picking::Album, std::move(willPick), std::move(changed))
{
}
