#include "UICommon/Flow/JurvanFlowView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "UICommon/Flow/JurvanFlowGeometry.h"
#include "UICommon/Flow/UIViewFlowView.h"

JurvanFlowView::JurvanFlowView(const QRectF &frame, QWidget *parent)
    : pf::ScrollView(frame, parent), m_seperatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k))
{
}

QList<pf::View *> JurvanFlowView::views() const
{
    QList<pf::View *> views;
    for (const QPointer<pf::View> &view : m_views)
        views.append(view.data());
    return views;
}

JurvanFlowGeometry JurvanFlowView::geometry()
{
    const std::optional<QMarginsF> insets = m_dataSource ? m_dataSource->insetsOfFlowView(this) : std::nullopt;
    return JurvanFlowGeometry(isVertical(), m_seperatorDimension, insets.value_or(QMarginsF()));
}

QRectF JurvanFlowView::offsetFrameOf(pf::View *view, qint64 index)
{
    const std::optional<QRectF> rect = m_dataSource->flowViewRectAtIndex(this, index);
    return rect.value_or(UIViewFlowView::offsetFrame(view));
}

void JurvanFlowView::reload()
{
    m_viewFrames.clear();
    QList<QPointer<pf::View>> views;
    const JurvanFlowGeometry flow = geometry();
    const qint64 count = m_dataSource ? m_dataSource->numberOfViewsInFlowView(this) : 0;
    QPointF running = flow.start();
    for (qint64 index = 0; index < count; ++index) {
        pf::View *view = m_dataSource->flowViewViewAtIndex(this, index);
        if (!view)
            continue;
        const QRectF frame = JurvanFlowGeometry::place(running, offsetFrameOf(view, index));
        if (view->superview() != this)
            addSubview(view);
        views.append(view);
        m_viewFrames.append(frame);
        running = flow.after(frame);
    }
    for (const QPointer<pf::View> &old : std::as_const(m_views)) {
        if (old && !views.contains(old) && old->superview() == this)
            old->removeFromSuperview();
    }
    m_views = views;
    if (m_seperatorDimension > 0)
        prepareSeperatorLines();
    updateContentSize(flow);
    setNeedsLayout();
}

void JurvanFlowView::prepareSeperatorLines()
{
    const int wanted = qMax(0, int(m_views.size()) - 1);
    while (m_seperatorLines.size() < wanted) {
        auto *line = new pf::View(this);
        line->setBackgroundColor(m_seperatorColor);
        m_seperatorLines.append(line);
    }
    while (m_seperatorLines.size() > wanted)
        delete m_seperatorLines.takeLast();
}

void JurvanFlowView::updateContentSize(const JurvanFlowGeometry &flow)
{
    const QRectF *last = m_viewFrames.isEmpty() ? nullptr : &m_viewFrames.last();
    setContentSize(flow.contentSize(bounds().size(), last));
    if (m_dataSource) {
        if (const std::optional<QSizeF> size = m_dataSource->contentSizeOfFlowView(this))
            setContentSize(*size);
    }
}

void JurvanFlowView::placeLine(const JurvanFlowGeometry &flow, int index)
{
    if (index < m_seperatorLines.size())
        m_seperatorLines[index]->setFrame(flow.separatorLine(m_viewFrames.at(index), bounds().size()));
}

void JurvanFlowView::layoutSubviews()
{
    pf::ScrollView::layoutSubviews();
    const JurvanFlowGeometry flow(isVertical(), m_seperatorDimension, QMarginsF());
    for (int index = 0; index < m_views.size() && index < m_viewFrames.size(); ++index) {
        if (m_views.at(index))
            m_views.at(index)->setFrame(m_viewFrames.at(index));
        placeLine(flow, index);
    }
}

void JurvanFlowView::subViewOffsetFrameChanged(pf::View *view)
{
    const int first = int(m_views.indexOf(view));
    if (first < 0 || !m_dataSource)
        return;
    const JurvanFlowGeometry flow = geometry();
    QPointF running = first == 0 ? flow.start() : flow.after(m_viewFrames.at(first - 1));
    const qint64 count = qMin<qint64>(m_dataSource->numberOfViewsInFlowView(this), m_viewFrames.size());
    for (qint64 index = first; index < count; ++index) {
        pf::View *current = m_dataSource->flowViewViewAtIndex(this, index);
        const QRectF frame = JurvanFlowGeometry::place(running, offsetFrameOf(current, index));
        m_viewFrames[index] = frame;
        if (current)
            current->setFrame(frame);
        placeLine(flow, int(index));
        running = flow.after(frame);
    }
    updateContentSize(flow);
}
