#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

// Slides a view that stands on its parent's bottom edge: up into sight, so that its bottom meets
// the parent's bottom, and back down to just below it (0.3 s each way). Each move starts from
// where the sheet shows now, so a show takes over a hide still under way and the other way round.
class SlideUpSheet
{
public:
    static constexpr double kSlideSeconds = 0.3;

    // The view is placed by its owner, normally just below the parent's visible area.
    explicit SlideUpSheet(pf::View *sheet);

    // Its centre lies above the parent's bottom edge.
    bool isShown() const;
    void show();
    void hide();

private:
    qreal parentHeight() const;
    void slideCentreTo(qreal y);

    QPointer<pf::View> m_sheet;
};
