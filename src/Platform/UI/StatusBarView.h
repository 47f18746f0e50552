#pragma once

#include "Platform/UI/View.h"

namespace pf {

// The band at the top of the screen with the time, the signal and the battery.
class StatusBarView : public View
{
    Q_OBJECT

public:
    enum class Style { Default, LightContent };

    explicit StatusBarView(const QRectF &frame, QWidget *parent = nullptr);

    Style style() const { return m_style; }
    void setStyle(Style style);

protected:
    void draw(QPainter &painter) override;

private:
    Style m_style = Style::Default;
};

} // namespace pf
