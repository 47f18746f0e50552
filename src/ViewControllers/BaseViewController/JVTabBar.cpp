#include "ViewControllers/BaseViewController/JVTabBar.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/BaseViewController/JVTabBarDelegate.h"

#include <QPainter>

JVTabBar::JVTabBar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_edgeColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l))
{
    m_edgeLine = new pf::View(QRectF(0, 0, frame.width(), m_edgeHeight));
    m_edgeLine->setBackgroundColor(m_edgeColor);
    addSubview(m_edgeLine);
}

QList<JVTab *> JVTabBar::tabs() const
{
    QList<JVTab *> tabs;
    for (const QPointer<JVTab> &tab : m_tabs) {
        if (tab)
            tabs.append(tab);
    }
    return tabs;
}

void JVTabBar::setTabs(const QList<JVTab *> &tabs)
{
    for (const QPointer<JVTab> &old : std::as_const(m_tabs)) {
        if (old && !tabs.contains(old.data())) {
            old->removeFromSuperview();
            old->deleteLater();
        }
    }
    m_tabs.clear();
    for (JVTab *tab : tabs) {
        if (!tab)
            continue;
        m_tabs.append(tab);
        tab->removeTarget(this, pf::Control::TouchUpInside);
        tab->addTarget(this, pf::Control::TouchUpInside, [this, tab](pf::Control *) { tabTapped(tab); });
        addSubview(tab);
    }
    setNeedsLayout();
}

void JVTabBar::setSelectedTab(JVTab *tab)
{
    if (m_selectedTab)
        m_selectedTab->setSelected(false);
    m_selectedTab = tab;
    if (tab)
        tab->setSelected(true);
}

void JVTabBar::tabTapped(JVTab *tab)
{
    const int index = tabs().indexOf(tab);
    if (m_delegate && index >= 0)
        m_delegate->tabBarDidSelectTabAtIndex(this, index);
}

void JVTabBar::setTabBackgroundColor(const QColor &color)
{
    m_tabBackgroundColor = color;
    setNeedsDisplay();
}

void JVTabBar::setEdgeColor(const QColor &color)
{
    m_edgeColor = color;
    m_edgeLine->setBackgroundColor(color);
}

void JVTabBar::setSeperatorColor(const QColor &color)
{
    m_seperatorColor = color;
    setNeedsDisplay();
}

void JVTabBar::setEdgeHeight(qreal height)
{
    m_edgeHeight = height;
    setNeedsLayout();
}

void JVTabBar::setSeperatorWidth(qreal width)
{
    m_seperatorWidth = width;
    setNeedsLayout();
    setNeedsDisplay();
}

// Equal widths; the separators take their share between neighbours.
void JVTabBar::layoutSubviews()
{
    const QRectF area = bounds();
    m_edgeLine->setFrame(QRectF(0, 0, area.width(), m_edgeHeight));
    bringSubviewToFront(m_edgeLine);
    const QList<JVTab *> shown = tabs();
    if (shown.isEmpty())
        return;
    const qreal separators = m_seperatorWidth * (shown.size() - 1);
    const qreal width = (area.width() - separators) / shown.size();
    for (int i = 0; i < shown.size(); ++i)
        shown.at(i)->setFrame(QRectF(i * (width + m_seperatorWidth), 0, width, area.height()));
}

void JVTabBar::draw(QPainter &painter)
{
    const QRectF area = bounds();
    if (m_tabBackgroundColor.isValid())
        painter.fillRect(area, m_tabBackgroundColor);
    const QList<JVTab *> shown = tabs();
    if (m_seperatorWidth > 0 && m_seperatorColor.isValid()) {
        for (int i = 1; i < shown.size(); ++i) {
            const QRectF tab = shown.at(i)->frame();
            painter.fillRect(QRectF(tab.left() - m_seperatorWidth, 0, m_seperatorWidth, area.height()),
                             m_seperatorColor);
        }
    }
}
