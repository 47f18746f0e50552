#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

class RLBAttributedLabel;

// A row of the collection settings: a title and a detail from the row (attributed text first),
// the row's accessory and its separator switch. Subclasses place the two labels.
class WithdrawRowTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    WithdrawRowTableViewCell(const QString &reuseIdentifier, qreal titleSize, qreal detailSize);

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }

    // JurvanRowCell: the row already shown changes nothing.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

private:
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    std::shared_ptr<JurvanRow> m_row;
};
