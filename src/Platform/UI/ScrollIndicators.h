#pragma once

#include "Platform/Foundation/Timer.h"

#include <QObject>
#include <QPointer>

namespace pf {

class ScrollView;
class View;

// The thin bars that show where a scroll view's visible part lies in its content. They appear
// while the content moves and fade out shortly after it stops; past an edge they shrink.
class ScrollIndicators : public QObject
{
    Q_OBJECT

public:
    explicit ScrollIndicators(ScrollView *scrollView);

    bool showsVertical() const { return m_showsVertical; }
    void setShowsVertical(bool shows);
    bool showsHorizontal() const { return m_showsHorizontal; }
    void setShowsHorizontal(bool shows);

    // The content moved: place the bars and keep them shown for a moment.
    void contentDidMove();
    void flash();

    static constexpr qreal kThickness = 2.5;
    static constexpr qreal kMargin = 2.5;
    static constexpr qreal kMinimumLength = 7;
    static constexpr int kLingerMs = 500;

private:
    View *makeBar();
    void place();
    // The bars stay a moment, then fade out.
    void linger();
    void fadeOut();

    ScrollView *m_scrollView;
    QPointer<View> m_vertical;
    QPointer<View> m_horizontal;
    bool m_showsVertical = true;
    bool m_showsHorizontal = true;
    Timer m_linger; // a run-loop timer, so that tests let the bars linger on manual time
};

} // namespace pf
