/*
 * Styles an inherited countdown strip and supplies the views for its units. The strip is its own
 * data source: the countdown view asks it for an item view by index and gets a plain, transparent
 * one.
 */
#include "ViewControllers/CommercialStreet/EssenceTimeIntervalCellView.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/CommercialStreet/EssenceTimeIntervalItemView.h"

namespace {

constexpr qreal kStripFontSize = 10;
// (left, top, right, bottom)
const QMarginsF kStripInsets(5, 3, 4, 4);

} // namespace

EssenceTimeIntervalCellView::EssenceTimeIntervalCellView(const QRectF &frame, QWidget *parent)
    : TimeIntervalCellView(frame, parent)
{
    setContentInsets(kStripInsets);
    textLabel()->setFont(pf::Font::system(kStripFontSize));
    timeIntervalView()->setBackgroundColor(Qt::transparent);
    timeIntervalView()->setFont(pf::Font::system(kStripFontSize));
    // No gap between units, so the time reads as one run of text.
    timeIntervalView()->setInterstitialGap(0);
    timeIntervalView()->setDataSource(this);
}

JurvanTimeIntervalItemView *EssenceTimeIntervalCellView::timeIntervalViewItemViewAtIndex(JurvanTimeIntervalView *,
                                                                                         int)
{
    // The index is ignored, so all units look alike; each call creates a new view without a
    // parent.
    return new EssenceTimeIntervalItemView;
}
