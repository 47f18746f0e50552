#pragma once

#include "Platform/UI/View.h"

#include <functional>

// A screen's root view that tells its owner when its size changed (the window turned), once per
// layout pass.
class ResizeReportingView : public pf::View
{
    Q_OBJECT

public:
    explicit ResizeReportingView(const QRectF &frame, QWidget *parent = nullptr) : pf::View(frame, parent) {}

    void setResizeHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void layoutSubviews() override
    {
        if (bounds().size() == m_laidOutSize)
            return;
        const bool first = m_laidOutSize.isEmpty();
        m_laidOutSize = bounds().size();
        if (!first && m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
    QSizeF m_laidOutSize;
};
