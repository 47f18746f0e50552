#pragma once

#include <QtGlobal>

// The numbers a time-limited product's status and type take.
namespace TimeLimitedSale {

enum Status : qint32 { NotStarted = 0, Starting = 1, Running = 2, Ended = 3 };
enum ProductType : qint32 { Retail = 0, FlashSale = 1, GroupBuy = 2 };

inline bool isBeforeSale(qint32 status)
{
    return status == NotStarted || status == Starting;
}

} // namespace TimeLimitedSale
