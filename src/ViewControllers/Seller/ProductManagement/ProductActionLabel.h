#pragma once

#include "Platform/UI/View.h"

#include <functional>

namespace pf {
class Label;
class TapGestureRecognizer;
} // namespace pf

// A centred text that can be tapped and turned off: the actions of a product row and of the
// batch bar. Off, it greys its text and ignores taps.
class ProductActionLabel : public pf::View
{
    Q_OBJECT

public:
    static inline const QColor EnabledColor{0x80, 0x80, 0x80};
    static inline const QColor DisabledColor{0xBC, 0xBC, 0xBC};

    explicit ProductActionLabel(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *label() const { return m_label; }
    QString title() const;
    void setTitle(const QString &title);
    void setTextColor(const QColor &color);
    void setTextFont(const QFont &font);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Every action runs on a tap while the label is on.
    void addTarget(const std::function<void(ProductActionLabel *)> &action);

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_label;
    pf::TapGestureRecognizer *m_tapGR = nullptr;
    bool m_enabled = true;
};
