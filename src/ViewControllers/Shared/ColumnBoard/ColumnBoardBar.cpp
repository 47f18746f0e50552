/*
 * Builds a column board's navigation bar and swaps its refresh button for a spinner. The
 * constructor lays out the bar and wires taps to the given callbacks. A refresh tap only runs its
 * callback; the bar changes when the owner calls showRefreshing and later restoreRefresh.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

namespace {

// The button is made without a parent, so the caller has to put it into the bar. An empty callback
// makes the tap do nothing.
pf::Button *imageButton(const QRectF &frame, const QString &image, const QObject *receiver, std::function<void()> tapped)
{
    auto *button = new pf::Button(frame);
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(image));
    button->addTarget(receiver, pf::Control::TouchUpInside, [tapped = std::move(tapped)](pf::Control *) {
        if (tapped)
            tapped();
    });
    return button;
}

} // namespace

ColumnBoardBar::ColumnBoardBar(pf::View *view, int leftButtonType, int refreshTag, bool withPostButton,
                               Actions actions, QObject *parent)
    : QObject(parent)
{
    m_bar = new JVNavigationBar(QRectF(0, 0, view->bounds().width(), FrameMetrics::kNavigationBarHeight), view);
    m_refresh = imageButton(kRefreshFrame, QStringLiteral("feed_refresh.png"), this, std::move(actions.refresh));
    m_refresh->setTag(refreshTag);
    m_bar->setRightButton(m_refresh);
    m_spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
    m_spinner->setHidesWhenStopped(true);
    m_bar->addSubview(m_spinner);
    // The centre is copied from the refresh button, so the spinner turns where the button was.
    m_spinner->setCenter(m_refresh->center());
    // A type that yields no button leaves the left side unset and drops actions.left.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftButtonType)) {
        left->addTarget(this, pf::Control::TouchUpInside, [tapped = std::move(actions.left)](pf::Control *) {
            if (tapped)
                tapped();
        });
        m_bar->setLeftButton(left);
    }
    // The post button ends at 234 + 37 = 271, 3 points short of the refresh button's frame.
    // Without it, postButton() stays null.
    if (withPostButton) {
        m_post = imageButton(kPostFrame, QStringLiteral("feed_contribute.png"), this, std::move(actions.post));
        m_bar->addSubview(m_post);
    }
}

void ColumnBoardBar::showRefreshing()
{
    if (m_refresh)
        m_refresh->setHidden(true);
    if (m_spinner)
        m_spinner->startAnimating();
}

void ColumnBoardBar::restoreRefresh()
{
    if (m_refresh)
        m_refresh->setHidden(false);
    if (m_spinner)
        m_spinner->stopAnimating();
}
