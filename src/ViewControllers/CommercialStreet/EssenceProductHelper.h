#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>

// Keeps the featured cards' countdowns true across cell reuse: the moment each product's
// remaining seconds were taken as current, for the life of the process (pf::Clock). Also the
// countdown strip's caption and colour by sale status and the card's price text. GUI thread.
class EssenceProductHelper
{
public:
    static EssenceProductHelper &sharedInstance();

    // Now less the stored moment, never below 0; 0 for a product without one.
    static double timeIntervalForKey(const QString &productId);
    // Stores now only for a product without a moment yet.
    static void setStampForKey(const QString &productId);
    // Stores now, replacing the moment.
    static void resetStampForKey(const QString &productId);
    // The seconds a card shows: the reply's seconds from a fresh stamp, else what is left of them.
    static double remainSeconds(const QString &productId, double replySeconds, bool reset);

    // "距抢购开始" before the sale (0, 1), "距抢购结束" during it (2), null otherwise.
    static QString timeIntervalViewTitleOfStatus(qint32 status);
    static QColor timeIntervalViewBackgroundColorOfStatus(qint32 status);

    // The price in white: the currency sign small, the number large, then the regular price
    // struck through when the price is below it.
    static AttributedText priceText(double price, double originPrice);

private:
    QHash<QString, QDateTime> m_stamps;
};
