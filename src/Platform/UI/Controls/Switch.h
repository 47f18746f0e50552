#pragma once

#include "Platform/UI/Controls/Control.h"

namespace pf {

// The on/off switch: 51 × 31 points whatever frame it is given; a tap flips it and sends
// ValueChanged. Setting the value in code sends nothing.
class Switch : public Control
{
    Q_OBJECT

public:
    static constexpr QSizeF kSize{51, 31};

    explicit Switch(QWidget *parent = nullptr);
    explicit Switch(const QRectF &frame, QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on, bool animated = false);
    QColor onTintColor() const { return m_onTintColor; }
    void setOnTintColor(const QColor &color);
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);
    QColor thumbTintColor() const { return m_thumb->backgroundColor(); }
    void setThumbTintColor(const QColor &color);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void endTracking(const QPointF &point, bool inside) override;
    void layoutSubviews() override;

private:
    void init();
    void applyLook();
    QRectF thumbFrame() const;

    bool m_on = false;
    QColor m_onTintColor{76, 217, 100};
    QColor m_tintColor{229, 229, 229};
    View *m_thumb;
};

} // namespace pf
