#pragma once

#include "Platform/UI/TableViewCell.h"

namespace pf {
class Label;
} // namespace pf

// One line of a payout account: the title in grey and its value after it, the values of all
// lines starting at the same x.
class GatherInfoCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr QPointF kTitleOrigin{10, 12};
    static constexpr QPointF kValueOrigin{95, 12};

    explicit GatherInfoCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *valueLabel() const { return m_valueLabel; }
    void setTitle(const QString &title, const QString &detailText);

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_titleLabel;
    pf::Label *m_valueLabel;
};
