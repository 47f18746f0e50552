#pragma once

#include "UICommon/Cells/JurvanSeparatorView.h"

// The gap above or below a group of the menu: clear, with its hairlines just outside its top and
// bottom edges, so that they join the white rows.
class ShopManagementHeaderFooterView : public JurvanSeparatorView
{
    Q_OBJECT

public:
    ShopManagementHeaderFooterView(bool showsTopLine, bool showsBottomLine, QWidget *parent = nullptr);

protected:
    void layoutSubviews() override;
};
