#pragma once

#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"

#include <QString>

#include <memory>

class JurvanRow;

// The reason row of the closing form: the chosen reason in a 17-point field across the row
// (13 points in from each side), "(必填)" while there is none, a hairline below. The field never
// edits: a touch asks the form (cellShouldBeginEditing), which shows the reason picker instead.
class OrderClosedDetailTableViewCell : public BankCardTableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 44;
    static constexpr qreal kSideInset = 13;

    OrderClosedDetailTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

    std::shared_ptr<JurvanRow> row() const { return m_row; }
    // A different row puts its text into the field.
    void setRow(const std::shared_ptr<JurvanRow> &row);

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanRow> m_row;
};
