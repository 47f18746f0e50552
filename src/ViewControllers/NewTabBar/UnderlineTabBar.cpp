#include "ViewControllers/NewTabBar/UnderlineTabBar.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ViewAnimation.h"

namespace {

constexpr quint32 kEdgeColor = 0xDCDCDC;

} // namespace

UnderlineTabBar::UnderlineTabBar(const QRectF &frame, QWidget *parent) : JVTabBar(frame, parent)
{
    setEdgeColor(QColor(QRgb(kEdgeColor)));
    m_underLineView = new pf::View;
    m_underLineView->setBackgroundColor(Qt::white);
    addSubview(m_underLineView);
}

QRectF UnderlineTabBar::underlineRect(JVTab *tab) const
{
    const QRectF icon = tab->imageView()->frame();
    return tab->convertRectTo(QRectF(icon.left(), tab->bounds().height() - 1, icon.width(), 1), this);
}

void UnderlineTabBar::setSelectedTab(JVTab *tab)
{
    JVTab *old = selectedTab();
    JVTabBar::setSelectedTab(tab);
    bringSubviewToFront(m_underLineView);
    if (!tab || tab == old)
        return;
    const QRectF target = underlineRect(tab);
    if (!old) {
        m_underLineView->setFrame(target);
        return;
    }
    QPointer<pf::View> line = m_underLineView;
    pf::ViewAnimation::animate(kGlideDuration, [line, target] { line->setFrame(target); });
}

void UnderlineTabBar::layoutSubviews()
{
    JVTabBar::layoutSubviews();
    bringSubviewToFront(m_underLineView);
    if (JVTab *tab = selectedTab()) {
        tab->layoutIfNeeded();
        pf::ViewAnimation::performWithoutAnimation([this, tab] { m_underLineView->setFrame(underlineRect(tab)); });
    }
}
