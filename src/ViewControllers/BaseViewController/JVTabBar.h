#pragma once

#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/JVTab.h"

#include <QColor>
#include <QList>
#include <QPointer>

class JVTabBarDelegate;

// The bottom bar of a tab bar controller: the tab buttons side by side in equal widths on the tab
// background, a line along the top edge ("l" of the skin, 1 point, unless set) and lines between
// the tabs (1 point unless set). The bar owns its tabs; a tap reports the tab's index.
class JVTabBar : public pf::View
{
    Q_OBJECT

public:
    explicit JVTabBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    QList<JVTab *> tabs() const;
    // The old tabs are removed and released.
    void setTabs(const QList<JVTab *> &tabs);
    JVTab *selectedTab() const { return m_selectedTab; }
    virtual void setSelectedTab(JVTab *tab);

    JVTabBarDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVTabBarDelegate *delegate) { m_delegate = delegate; }

    QColor tabBackgroundColor() const { return m_tabBackgroundColor; }
    void setTabBackgroundColor(const QColor &color);
    QColor edgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color);
    QColor seperatorColor() const { return m_seperatorColor; }
    void setSeperatorColor(const QColor &color);
    qreal edgeHeight() const { return m_edgeHeight; }
    void setEdgeHeight(qreal height);
    qreal seperatorWidth() const { return m_seperatorWidth; }
    void setSeperatorWidth(qreal width);

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;

private:
    void tabTapped(JVTab *tab);

    QPointer<pf::View> m_edgeLine; // over the tabs, which may be opaque
    QList<QPointer<JVTab>> m_tabs;
    QPointer<JVTab> m_selectedTab;
    JVTabBarDelegate *m_delegate = nullptr;
    QColor m_tabBackgroundColor;
    QColor m_edgeColor;
    QColor m_seperatorColor;
    qreal m_edgeHeight = 1;
    qreal m_seperatorWidth = 1;
};
