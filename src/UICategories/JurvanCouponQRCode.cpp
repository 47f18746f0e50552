#include "UICategories/JurvanCouponQRCode.h"

#include "Core/Model/JurvanCoupon.h"
#include "UICategories/UIImageQRCodeGenerator.h"

pf::Image JurvanCouponQRCode::qrImageOfCouponNumber(const JurvanCoupon &coupon)
{
    const QString content = coupon.qrContentOfCouponNumber();
    if (content.isNull())
        return {};
    return UIImageQRCodeGenerator::qrImageWithString(content, Dimension);
}
