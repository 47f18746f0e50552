#pragma once

#include <QString>

// What the review screens tell their openers (object none): a review was stored, a review was
// removed. Openers observe the name just before they push the screen and stop at the first post.
inline const QString PlacedOrderReviewEditingViewControllerDidReviewNotification =
    QStringLiteral("PlacedOrderReviewEditingViewControllerDidReviewNotification");
inline const QString PlacedOrderReviewDetailViewControllerDidRemoveNotification =
    QStringLiteral("PlacedOrderReviewDetailViewControllerDidRemoveNotification");
