#pragma once

#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

namespace pf {
class Button;
} // namespace pf

// A band holding one large capsule button (skin "f", bold 17) inside its text insets
// (30, 10, 30, 10 unless set); its top hairline shows, its bottom one does not.
class ButtonHeaderFooterView : public SeparatorHeaderFooterView
{
    Q_OBJECT

public:
    static constexpr qreal kButtonHeight = 45;

    explicit ButtonHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Button *button() const { return m_button; }

    // The application frame's width, whatever is asked, and the button's height with the insets.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Button *m_button;
};
