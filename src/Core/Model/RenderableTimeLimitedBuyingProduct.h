#pragma once

#include <QDateTime>

#include "Core/Model/LabelValuePair.h"
#include "Core/Model/RenderableProduct.h"

// What a page reads of an offer sold for a limited time (a flash sale or a group buy).
class RenderableTimeLimitedBuyingProduct : public virtual RenderableProduct
{
public:
    virtual qint32 renderGroupMaxAmount() const = 0;
    virtual qint32 renderGroupLimit() const = 0;
    virtual qint32 renderGroupSellAmount() const = 0;
    virtual qint32 renderGroupUnpayAmount() const = 0;
    virtual qint32 renderGroupWantAmount() const = 0;
    virtual void setRenderGroupWantAmount(qint32 amount) = 0;
    virtual qint32 renderGroupRemainSeconds() const = 0;
    virtual qint32 renderGroupRemainEndSeconds() const = 0;
    // 0 or 1 not started, 2 running, 3 ended.
    virtual qint32 renderGroupStatus() const = 0;
    virtual bool renderGroupNoticeRequested() const = 0;
    virtual void setRenderGroupNoticeRequested(bool requested) = 0;
    virtual QDateTime renderGroupStartDate() const = 0;
    virtual QDateTime renderGroupEndDate() const = 0;
    virtual LabelValuePair renderGroupStartDatePair() const = 0;
    virtual LabelValuePair renderGroupEndDatePair() const = 0;
    // The seconds a countdown starts from for the offer's state.
    virtual double properRemainSecondsOfGroupStatus() const = 0;
    virtual bool isGroupProductSoldOut() const = 0;
};
