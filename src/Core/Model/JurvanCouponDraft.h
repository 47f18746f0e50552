#pragma once

#include <memory>

#include <QList>

class JurvanCoupon;
class JurvanDraftImage;

// A coupon a merchant is creating or editing, not yet saved on the server, with its picked
// pictures: what the coupon editor hands to its preview and to the coupon's upload.
struct JurvanCouponDraft
{
    QList<std::shared_ptr<JurvanDraftImage>> draftImages;
    std::shared_ptr<JurvanCoupon> virtualCoupon;
};
