#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"

namespace pf {
class Button;
} // namespace pf

// A sheet row whose value shows as a right-aligned button title.
class JurvanPSEButtonView : public JurvanPickerSelectionEmbeddedView
{
    Q_OBJECT

public:
    static constexpr qreal kMinimumButtonWidth = 51;

    explicit JurvanPSEButtonView(QWidget *parent = nullptr);

    pf::Button *button() const { return m_button; }

protected:
    void layoutSubviews() override;

private:
    pf::Button *m_button;
};
