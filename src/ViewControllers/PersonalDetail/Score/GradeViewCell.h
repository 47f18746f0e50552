#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QPointer>

// A row of the level page: its title in 15 pt and the disclosure mark; no selection highlight.
class GradeViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    GradeViewCell(qint64 style, const QString &reuseIdentifier);

    pf::Label *Titlelabel() const { return m_titleLabel; }
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

private:
    QPointer<pf::Label> m_titleLabel;
};
