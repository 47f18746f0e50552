#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>

#include <memory>

class JurvanCoupon;

// A coupon a merchant is creating or editing, not yet saved on the server, with its picked
// pictures: what the coupon editor hands to its preview and to the coupon's upload. The pictures
// are the editor's, in order: JurvanDraftImage for one picked here, JurvanImage for one already
// on the server.
struct JurvanCouponDraft
{
    QList<pf::CodingPtr> draftImages;
    std::shared_ptr<JurvanCoupon> virtualCoupon;
};
