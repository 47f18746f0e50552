#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QString>

namespace pf {
class Label;
} // namespace pf

// A 45-point row of the shop management menu: the row's text in its colour and its accessory,
// never highlighted.
class ShopManagementTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ShopManagementTableViewCell");
    static constexpr qreal kTextLeft = 15;

    ShopManagementTableViewCell(qint64 cellStyle, const QString &reuseIdentifier);

    static qreal height() { return 45; }
    pf::Label *textLabel() const { return m_textLabel; }

    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
};
