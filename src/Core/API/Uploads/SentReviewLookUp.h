#pragma once

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/API/Transport/WelmRequestOperation.h"

#include <QDateTime>
#include <QString>

#include <functional>

class ProductReview;

// Looks for a review whose send lost its answer among the order's reviews, page by page: a
// standing review of the same product made since the send began (the server's clock may differ
// from the device's by a little).
class SentReviewLookUp
{
public:
    struct Sent {
        QString orderId;
        QString productId;
        QDateTime startedAt; // ServerTime::sendingMoment() as the send left
    };
    using Done = std::function<void(UncertainSend::Found found)>;

    static constexpr qint32 kPageSize = 20;

    SentReviewLookUp() = delete;

    static WelmRequestOperation::Ptr start(const Sent &sent, Done done);
    static bool isCopy(const Sent &sent, const ProductReview &review);

private:
    static WelmRequestOperation::Ptr lookFrom(const Sent &sent, const QString &offset, Done done);
};
