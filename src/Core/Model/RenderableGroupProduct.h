#pragma once

#include <QSizeF>

#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"

// A group buy as a page reads it, with its share-for-discount offer.
class RenderableGroupProduct : public virtual RenderableTimeLimitedBuyingProduct
{
public:
    virtual qint32 renderGroupAmount() const = 0;
    virtual QString renderGroupNotice() const = 0;
    virtual bool renderShareDiscount() const = 0;
    virtual QString renderShareFlowImageId() const = 0;
    virtual QSizeF renderShareFlowImageSize() const = 0;
    virtual QString renderShareFlowURL() const = 0;
    virtual LabelValuePair renderGroupAmountPair() const = 0;
    virtual LabelValuePair renderGroupNoticePair() const = 0;
};
