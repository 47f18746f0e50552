#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>

class JurvanDiscover;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A row of the discover menu: the entry's icon (30 × 30, hidden without one) and its name, with
// a disclosure mark.
class DiscoverCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kRowHeight = 55;
    static constexpr qreal kLeft = 15;
    static constexpr qreal kIconSide = 30;
    static constexpr qreal kFontSize = 17;

    explicit DiscoverCell(const QString &reuseIdentifier = CellIdentifier);

    void setDiscover(const JurvanDiscover *discover);
    pf::ImageView *iconView() const { return m_iconView; }
    pf::Label *nameLabel() const { return m_nameLabel; }


protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_iconView;
    pf::Label *m_nameLabel;
};
