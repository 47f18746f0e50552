#pragma once

#include "Platform/UI/View.h"

// The container of a coupon body's rows.
class JurvanCouponDetailWrapperView : public pf::View
{
    Q_OBJECT

public:
    using pf::View::View;
};
