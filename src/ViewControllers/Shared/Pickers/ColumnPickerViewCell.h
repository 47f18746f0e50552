#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QPointer>

// A row of the column pickers: the name in bold 17 pt; a marked row is in skin colour "d" with
// the check mark, an unmarked one in skin colour "a" without accessory.
class ColumnPickerViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString Identifier = QStringLiteral("cell");

    explicit ColumnPickerViewCell(const QString &reuseIdentifier = Identifier, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    bool highlight() const { return m_highlight; }
    void setHighlight(bool highlight);

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::Label> m_textLabel;
    bool m_highlight = false;
};
