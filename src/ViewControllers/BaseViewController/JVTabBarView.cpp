#include "ViewControllers/BaseViewController/JVTabBarView.h"

#include "ViewControllers/BaseViewController/JVTabBar.h"

JVTabBarView::JVTabBarView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent) {}

void JVTabBarView::setTabBar(JVTabBar *tabBar)
{
    if (tabBar == m_tabBar)
        return;
    if (m_tabBar) {
        m_tabBar->removeFromSuperview();
        m_tabBar->deleteLater();
    }
    m_tabBar = tabBar;
    if (tabBar)
        addSubview(tabBar);
    setNeedsLayout();
}

void JVTabBarView::setContentView(pf::View *view)
{
    if (view == m_contentView)
        return;
    if (m_contentView && m_contentView->superview() == this)
        m_contentView->removeFromSuperview();
    m_contentView = view;
    if (view) {
        view->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        if (m_tabBar)
            insertSubviewBelow(view, m_tabBar);
        else
            addSubview(view);
    }
    setNeedsLayout();
}

// The bar is placed by centre and bounds, so that a slide (its transform) is kept.
void JVTabBarView::layoutSubviews()
{
    const QRectF area = bounds();
    qreal barHeight = 0;
    if (m_tabBar) {
        barHeight = m_tabBar->bounds().height();
        m_tabBar->setBounds(QRectF(m_tabBar->bounds().topLeft(), QSizeF(area.width(), barHeight)));
        m_tabBar->setCenter(QPointF(area.width() / 2, area.height() - barHeight / 2));
    }
    if (m_contentView) {
        m_contentView->setFrame(QRectF(0, 0, area.width(), m_tabBarHidding ? area.height() : area.height() - barHeight));
        m_contentView->layoutIfNeeded();
    }
}
