#pragma once

#include "Platform/UI/Controls/Button.h"

#include <QPointer>
#include <QRectF>

#include <functional>

class JVNavigationBar;
class QObject;

// The feed screen's buttons in the navigation bar it is given: refresh (tag 9992,
// "feed_refresh.png", 273, 0, 39 x 44), which gives way to a grey spinner (tag 9991) until the
// first page's reply, and contribute (tag 9993, "feed_contribute.png") just left of it. Both are
// made once, the first time a bar takes them; those no bar took go with this object. GUI thread.
class FeedBarButtons
{
public:
    static constexpr int kSpinnerTag = 9991;
    static constexpr int kRefreshTag = 9992;
    static constexpr int kContributeTag = 9993;
    static constexpr QRectF kRefreshFrame{273, 0, 39, 44};

    // The taps reach the actions while the receiver lives.
    FeedBarButtons(const QObject *receiver, std::function<void()> refreshTapped, std::function<void()> contributeTapped);
    ~FeedBarButtons();
    FeedBarButtons(const FeedBarButtons &) = delete;
    FeedBarButtons &operator=(const FeedBarButtons &) = delete;

    pf::Button *refreshButton() const { return m_refresh; }
    pf::Button *contributeButton() const { return m_contribute; }

    void addRefreshTo(JVNavigationBar *bar);
    void addContributeTo(JVNavigationBar *bar);
    // Nothing before the button is made.
    void setContributeHidden(bool hidden);
    void showRefreshing();
    void restoreRefresh();

private:
    const QObject *m_receiver;
    std::function<void()> m_refreshTapped;
    std::function<void()> m_contributeTapped;
    QPointer<pf::Button> m_refresh;
    QPointer<pf::Button> m_contribute;
};
