#pragma once

#include "UICommon/Grids/JurvanSimpleGridViewCell.h"
#include "UICommon/Labels/JurvanTagLabel.h"

#include <QPointer>

class JurvanUserHomeShopItem;

// An entry of the commerce grid: the rounded 40-point icon with its caption under it and, over the
// icon's top-right corner, a red count badge that stands half above the icon. The icon sits
// kBadgeOverhang below the cell's top so the badge lies inside the cell. An empty cell shows
// nothing.
class JurvanUserHomeShopItemViewCell : public JurvanSimpleGridViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kBadgeSide = 18;
    static constexpr qreal kIconCornerRadius = 5;
    // How far the badge reaches past the icon's top-right corner.
    static constexpr qreal kBadgeOverhang = 9;

    explicit JurvanUserHomeShopItemViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    JurvanTagLabel *badgeLabel() const { return m_badgeLabel; }
    // The item with its badge; null for an empty cell.
    void setShopItem(const std::shared_ptr<JurvanUserHomeShopItem> &item);

protected:
    void layoutSubviews() override;

private:
    QPointer<JurvanTagLabel> m_badgeLabel;
};
