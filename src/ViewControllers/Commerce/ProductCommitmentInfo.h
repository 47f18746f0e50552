#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

#include <QString>

// One promise of a seller about a product: its badge and its short title.
struct ProductCommitmentInfo
{
    static inline const QString BadgeImageName = QStringLiteral("icon_product_guarantee_info");

    JurvanImageSource image;
    QString text;

    // The title with the guarantee badge.
    static ProductCommitmentInfo commitmentInfoWithText(const QString &text);
};
