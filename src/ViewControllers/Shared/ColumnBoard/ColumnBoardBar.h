#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>

// The navigation bar of a column board across the top of its view: the left button of the
// screen's type, the refresh button at the right ("feed_refresh.png", tagged as the screen says)
// that gives way to a grey spinner while a first page loads, and, for a column that takes posts,
// the post button just left of it ("feed_contribute.png"). GUI thread.
class ColumnBoardBar : public QObject
{
    Q_OBJECT

public:
    static constexpr QRectF kRefreshFrame{274, 0, 37, 44};
    static constexpr QRectF kPostFrame{234, 0, 37, 44};

    struct Actions
    {
        std::function<void()> left;
        std::function<void()> refresh;
        std::function<void()> post;
    };

    ColumnBoardBar(pf::View *view, int leftButtonType, int refreshTag, bool withPostButton, Actions actions,
                   QObject *parent = nullptr);

    JVNavigationBar *navigationBar() const { return m_bar; }
    pf::Button *refreshButton() const { return m_refresh; }
    pf::Button *postButton() const { return m_post; }
    pf::ActivityIndicator *activityIndicator() const { return m_spinner; }

    void showRefreshing();
    void restoreRefresh();

private:
    QPointer<JVNavigationBar> m_bar;
    QPointer<pf::Button> m_refresh;
    QPointer<pf::Button> m_post;
    QPointer<pf::ActivityIndicator> m_spinner;
};
