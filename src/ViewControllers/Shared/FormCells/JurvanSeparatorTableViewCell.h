#pragma once

#include "Platform/UI/TableViewCell.h"

class JurvanSeparator;

// A table cell without selection highlight that draws its own full-width hairline along its
// bottom edge.
class JurvanSeparatorTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kSeparatorHeight = 0.5;

    explicit JurvanSeparatorTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    JurvanSeparator *separator() const { return m_separator; }

protected:
    void layoutSubviews() override;

private:
    JurvanSeparator *m_separator;
};
