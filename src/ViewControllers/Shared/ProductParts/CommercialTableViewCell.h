#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>

#include <optional>

class CommercialCellView;
class RenderableProduct;

namespace pf {
class View;
} // namespace pf

// The row of the commerce lists: one CommercialCellView filling the content view, its hairlines
// in the list colour and no selection look. Which hairlines show is the list's choice.
class CommercialTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");

    explicit CommercialTableViewCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    // The height of a measuring cell kept for the process (95). GUI thread only.
    static qreal height();

    CommercialCellView *cellView() const { return m_cellView; }
    void setProduct(const RenderableProduct &product);
    void setDistanceHiddenValue(std::optional<bool> hidden);
    pf::View *topSeparator() const;
    pf::View *bottomSeparator() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    CommercialCellView *m_cellView;
};
