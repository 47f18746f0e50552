/*
 * Works out rectangles for the list screen and its search bar from sizes and flags alone, keeping
 * no state.
 */
#include "ViewControllers/SingleCheckList/SingleCheckListArrangement.h"

std::optional<SingleCheckListArrangement::Screen>
SingleCheckListArrangement::screen(int state, qreal width, qreal height, qreal navigationBarBottom)
{
    const qreal b = navigationBarBottom;
    if (state == Normal)
        return Screen{false, false, QRectF(0, b, width, kSearchBarViewHeight),
                      QRectF(0, b + kSearchBarViewHeight, width, height - b - kSearchBarViewHeight)};
    if (state == Searching) {
        // With the navigation bar ending at 64, the search bar runs from 13.5 to 63.5 and the
        // table starts there, half a point higher than the navigation bar's end.
        const QRectF bar(0, b - kSearchBarViewHeight - 0.5, width, kSearchBarViewHeight);
        return Screen{true, true, bar, QRectF(0, bar.bottom(), width, height - bar.bottom())};
    }
    return std::nullopt;
}

SingleCheckListArrangement::SearchBar SingleCheckListArrangement::searchBar(qreal width, qreal height,
                                                                            bool showsLeftButton,
                                                                            bool showsRightButton)
{
    // Each shown button takes 51 - 10 = 41 points from the field. At width 320 with both shown,
    // the field runs from 41 to 279, and the right button starts at 269.
    const qreal covered = kButtonWidth - kFieldUnderButton;
    SearchBar frames;
    frames.leftButton = showsLeftButton ? QRectF(0, 0, kButtonWidth, height) : QRectF();
    frames.rightButton = showsRightButton ? QRectF(width - kButtonWidth, 0, kButtonWidth, height) : QRectF();
    const qreal x = showsLeftButton ? covered : 0;
    const qreal barWidth = width - (showsLeftButton ? covered : 0) - (showsRightButton ? covered : 0);
    frames.searchBar = QRectF(x, 0, barWidth, height);
    return frames;
}
