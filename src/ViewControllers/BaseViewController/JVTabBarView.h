#pragma once

#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/JVTabBar.h"

#include <QPointer>

// The root view of a tab bar controller: the bar at the bottom, keeping its height, and the
// selected tab's view above it, or running under it while the bar is hidden.
class JVTabBarView : public pf::View
{
    Q_OBJECT

public:
    explicit JVTabBarView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JVTabBar *tabBar() const { return m_tabBar; }
    void setTabBar(JVTabBar *tabBar);
    pf::View *contentView() const { return m_contentView; }
    // The old content view is taken out (its controller keeps it).
    void setContentView(pf::View *view);
    bool isTabBarHidding() const { return m_tabBarHidding; }
    void setIsTabBarHidding(bool hidding) { m_tabBarHidding = hidding; }

protected:
    void layoutSubviews() override;

private:
    QPointer<JVTabBar> m_tabBar;
    QPointer<pf::View> m_contentView;
    bool m_tabBarHidding = false;
};
