#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"

namespace pf {
class Switch;
} // namespace pf

// A sheet row with a switch at its right.
class JurvanPSESwitcherView : public JurvanPickerSelectionEmbeddedView
{
    Q_OBJECT

public:
    explicit JurvanPSESwitcherView(QWidget *parent = nullptr);

    pf::Switch *switcher() const { return m_switcher; }

protected:
    void layoutSubviews() override;

private:
    pf::Switch *m_switcher;
};
