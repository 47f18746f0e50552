/*
 * Gives the title controls the bar's style and turns the scroll offset into their alpha. A
 * negative progress is raised to 0, which hides them: from 100 to 200, an offset of 150 gives 0.5
 * and one of 80 gives 0.
 */
#include "ViewControllers/Article/Issue/NavigationBarTitleView.h"

#include "ViewControllers/Article/Issue/NavigationBar.h"

NavigationBarTitleView::NavigationBarTitleView(const QRectF &frame, QWidget *parent)
    : TitleView(frame,
                Style{QColor(67, 67, 67), true, QStringLiteral("image_comment_black"),
                      QStringLiteral("image_button_small_blacklike"), 0, 10, false},
                parent)
{
}

qreal NavigationBarTitleView::alphaFor(qreal begin, qreal end, qreal now)
{
    const qreal progress = NavigationBar::progress(begin, end, now);
    return progress > 0 ? progress : 0;
}

qreal NavigationBarTitleView::changeAlpha(qreal begin, qreal end, qreal now)
{
    const qreal alpha = alphaFor(begin, end, now);
    setHidden(alpha <= 0);
    return alpha;
}
