#pragma once

#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"

// A flash sale as a page reads it; nothing beyond a time-limited offer.
class RenderableFlashSaleProduct : public virtual RenderableTimeLimitedBuyingProduct
{
};
