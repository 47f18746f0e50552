#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QPointer>

// A rule of the upgrade rules page: the action in 15 pt and, right-aligned in the accent colour,
// what it earns ("5分"); no highlight.
class UpgradeIntroduceCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    UpgradeIntroduceCell(qint64 style, const QString &reuseIdentifier);

    pf::Label *Titlelabel() const { return m_titleLabel; }
    pf::Label *scorelabel() const { return m_scoreLabel; }
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    // The title's width; the score starts 1 point past that width (overlapping the title's end).
    UpgradeIntroduceCell(const QString &reuseIdentifier, qreal titleWidth);

private:
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::Label> m_scoreLabel;
};
