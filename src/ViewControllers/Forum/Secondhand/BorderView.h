#pragma once

#include "Platform/UI/View.h"

#include <QMarginsF>

// A panel framed by hairlines in skin "k". The lines stay above whatever the owner adds, and a
// side whose flag (top, left, bottom, right of the style) is 0 shows no line.
class BorderView : public pf::View
{
    Q_OBJECT

public:
    explicit BorderView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }
    pf::View *leftSeparator() const { return m_leftSeparator; }
    pf::View *rightSeparator() const { return m_rightSeparator; }

    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    // Each value is a flag: 0 hides that side's line.
    QMarginsF borderStyle() const { return m_borderStyle; }
    void setBorderStyle(const QMarginsF &style);

protected:
    void layoutSubviews() override;
    void didAddSubview(pf::View *subview) override;

private:
    pf::View *separator();

    pf::View *m_topSeparator = nullptr;
    pf::View *m_bottomSeparator = nullptr;
    pf::View *m_leftSeparator = nullptr;
    pf::View *m_rightSeparator = nullptr;
    qreal m_borderWidth = 0.5;
    QMarginsF m_borderStyle{1, 1, 1, 1};
};
