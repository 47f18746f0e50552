#pragma once

#include "Platform/UI/View.h"

// The plain view that holds the thumbnails of an extendable images row.
class JVEImagesWrapperView : public pf::View
{
    Q_OBJECT

public:
    using pf::View::View;
};
