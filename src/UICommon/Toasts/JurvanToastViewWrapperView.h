#pragma once

#include "Platform/UI/View.h"

// The block of an alerted card's three lines.
class JurvanToastViewWrapperView : public pf::View
{
    Q_OBJECT

public:
    using pf::View::View;
};
