#pragma once

#include "Platform/UI/View.h"

namespace pf {
class ImageView;
} // namespace pf

// A 60 × 83 busy indicator: three cards fly up one after another into a loose stack above
// "正在加载...", fade away together and start again while loading goes on and the view is shown
// (a page off screen, whose reply was dropped, would otherwise keep them flying for nobody; they
// go on when it is shown again). One shared view serves the application; adding it to another
// page moves it there. GUI thread.
class JurvanCardLoadingView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal Width = 60;
    static constexpr qreal Height = 83;
    static constexpr double StepDuration = 0.5;

    static JurvanCardLoadingView &sharedInstance();
    // Starts reading the card picture on a worker, for a launch about to show the view.
    static void prefetchCard();

    // Keeps the origin; the size is always 60 × 83.
    explicit JurvanCardLoadingView(const QRectF &frame = {}, QWidget *parent = nullptr);

    bool isStopped() const { return m_stopped; }
    // The running cycle ends with the cards back below the visible area; no new one starts.
    void stopAnimating();
    // Starts a cycle when none runs; a stop that has not yet taken effect is simply undone.
    void startAnimating();
    pf::ImageView *image0() const { return m_cards[0]; }
    pf::ImageView *image1() const { return m_cards[1]; }
    pf::ImageView *image2() const { return m_cards[2]; }
    bool isCycleRunning() const { return m_cycleRunning; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void animating();
    void runStep(int step);
    void endCycle();

    pf::ImageView *m_cards[3] = {};
    bool m_stopped = true;
    bool m_cycleRunning = false;
};
