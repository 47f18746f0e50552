/*
 * Recolours a tab when its selection changes. The base class handles the selection first, then one
 * closure sets the title and background colours, run either inside an animation or directly.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedItemView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"

#include <QPointer>

void ProductReviewsCommentsSegmentedItemView::setSelected(bool selected, bool animated)
{
    JurvanSegmentedItemView::setSelected(selected, animated);
    const QColor background = selected ? QColor(Qt::white) : UnselectedColor;
    const QColor text = skinColor(SkinPalette::a);
    // The closure holds a guarded pointer and copies of the colours, so running it after the tab
    // is deleted does nothing.
    QPointer<ProductReviewsCommentsSegmentedItemView> self(this);
    const auto apply = [self, background, text] {
        if (!self)
            return;
        self->textLabel()->setTextColor(text);
        self->setBackgroundColor(background);
    };
    if (animated)
        pf::ViewAnimation::animate(SelectionSeconds, apply);
    else
        apply();
}
