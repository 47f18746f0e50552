#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"

namespace pf {
class PickerView;
} // namespace pf

// A sheet row holding wheels; it opens under the button row whose value it picks.
class JurvanPSEPickerView : public JurvanPickerSelectionEmbeddedView
{
    Q_OBJECT

public:
    static constexpr qreal kPickerHeight = 162;

    explicit JurvanPSEPickerView(QWidget *parent = nullptr);

    pf::PickerView *pickerView() const { return m_pickerView; }

protected:
    qreal rowHeight() const override { return kPickerHeight; }
    void layoutSubviews() override;

private:
    pf::PickerView *m_pickerView;
};
