/*
 * Clears a countdown unit's backgrounds, gap and insets, so the colour behind shows through and
 * the number sits tight against its unit text.
 */
#include "ViewControllers/CommercialStreet/EssenceTimeIntervalItemView.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanTagLabel.h"

EssenceTimeIntervalItemView::EssenceTimeIntervalItemView(const QRectF &frame, QWidget *parent)
    : JurvanTimeIntervalItemView(frame, parent)
{
    setBackgroundColor(Qt::transparent);
    intervalLabel()->setBackgroundColor(Qt::transparent);
    textLabel()->setBackgroundColor(Qt::transparent);
    setInterstitialGap(0);
    setIntervalTextInsets(QMarginsF());
}
