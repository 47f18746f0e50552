#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Flow/JurvanFlowViewDataSource.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>

class JurvanFlowGeometry;

// A scroll view that stacks the views of its data source one after another, downward
// (direction 0) or rightward (any other direction), with a hairline between neighbours when
// the separator dimension is above 0, and sizes its content to fit. Each view takes the room
// of its offset frame (UIViewFlowView); when one changes, subViewOffsetFrameChanged re-flows
// from it on. GUI thread.
class JurvanFlowView : public pf::ScrollView
{
    Q_OBJECT

public:
    explicit JurvanFlowView(const QRectF &frame = {}, QWidget *parent = nullptr);

    qint32 direction() const { return m_direction; }
    void setDirection(qint32 direction) { m_direction = direction; }
    JurvanFlowViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(JurvanFlowViewDataSource *dataSource) { m_dataSource = dataSource; }
    qreal seperatorDimension() const { return m_seperatorDimension; }
    void setSeperatorDimension(qreal dimension) { m_seperatorDimension = dimension; }
    // Given to lines made afterwards.
    QColor seperatorColor() const { return m_seperatorColor; }
    void setSeperatorColor(const QColor &color) { m_seperatorColor = color; }

    QList<pf::View *> views() const;
    QList<QRectF> viewFrames() const { return m_viewFrames; }
    QList<pf::View *> seperatorLines() const { return m_seperatorLines; }

    // Asks the data source for everything again; the frames are applied by the next layout.
    void reload();
    // One line fewer than there are views.
    void prepareSeperatorLines();
    // Re-flows from that view on, with the views and count of the last reload.
    void subViewOffsetFrameChanged(pf::View *view);

protected:
    void layoutSubviews() override;

private:
    bool isVertical() const { return m_direction == 0; }
    JurvanFlowGeometry geometry();
    QRectF offsetFrameOf(pf::View *view, qint64 index);
    void placeLine(const JurvanFlowGeometry &flow, int index);
    void updateContentSize(const JurvanFlowGeometry &geometry);

    qint32 m_direction = 0;
    pf::DelegatePointer<JurvanFlowViewDataSource> m_dataSource;
    qreal m_seperatorDimension = 0;
    QColor m_seperatorColor;
    QList<QPointer<pf::View>> m_views;
    QList<QRectF> m_viewFrames;
    QList<pf::View *> m_seperatorLines;
};
