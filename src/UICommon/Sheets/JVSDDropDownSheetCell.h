#pragma once

#include "Platform/UI/TableViewCell.h"

namespace pf {
class Label;
} // namespace pf

// A row of the drop-down sheet: its title centred on the whole row (also while the check mark
// narrows the content); the picked row is checked and coloured "d", the others "b".
class JVSDDropDownSheetCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    // The style is not used.
    JVSDDropDownSheetCell(int style, const QString &reuseIdentifier);

    pf::Label *titleLabel() const { return m_titleLabel; }
    void setSelected(bool selected, bool animated = false) override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_titleLabel;
};
