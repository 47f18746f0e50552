#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"

namespace pf {
class TextField;
} // namespace pf

// A sheet row with a right-aligned field over the right half of its content.
class JurvanPSETexFieldView : public JurvanPickerSelectionEmbeddedView
{
    Q_OBJECT

public:
    explicit JurvanPSETexFieldView(QWidget *parent = nullptr);

    pf::TextField *textField() const { return m_textField; }

protected:
    void layoutSubviews() override;

private:
    pf::TextField *m_textField;
};
