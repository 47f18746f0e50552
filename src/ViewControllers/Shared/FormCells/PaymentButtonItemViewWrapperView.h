#pragma once

#include "Platform/UI/View.h"

// The plain container that holds the buttons of a PaymentButtonItemView.
class PaymentButtonItemViewWrapperView : public pf::View
{
    Q_OBJECT

public:
    using pf::View::View;
};
