#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QPointer>

// A row of the privileges page: a small bullet and the privilege in bold 14 pt; no highlight.
class GradeExplainCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    GradeExplainCell(qint64 style, const QString &reuseIdentifier);

    pf::Label *Titlelabel() const { return m_titleLabel; }
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

private:
    QPointer<pf::ImageView> m_bullet;
    QPointer<pf::Label> m_titleLabel;
};
