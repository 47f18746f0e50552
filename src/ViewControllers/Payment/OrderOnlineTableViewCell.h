#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class RLBAttributedLabel;

// An amount line of the payment screen: the row's text at the left (17, skin "b") and its
// detail right-aligned (17, skin "a"), each at most half the width, 12 points in.
class OrderOnlineTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderOnlineTableViewCell");
    static constexpr qreal kInset = 12;

    OrderOnlineTableViewCell(qint64 style, const QString &reuseIdentifier);

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
};
