#pragma once

#include "ViewControllers/Article/Issue/TitleView.h"

// The title controls in the page's bar: grey on the bar's solid background, shown only
// once the list has scrolled far enough.
class NavigationBarTitleView : public TitleView
{
    Q_OBJECT

public:
    explicit NavigationBarTitleView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The alpha the controls take at the offset now between begin and end: from 0 (hidden) up
    // to 1; shown while above 0.
    qreal changeAlpha(qreal begin, qreal end, qreal now);
    static qreal alphaFor(qreal begin, qreal end, qreal now);
};
