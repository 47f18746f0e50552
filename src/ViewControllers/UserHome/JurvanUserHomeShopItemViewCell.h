#pragma once

#include "UICommon/Grids/JurvanSimpleGridViewCell.h"
#include "UICommon/Labels/JurvanTagLabel.h"

#include <QPointer>

class JurvanUserHomeShopItem;

// An entry of the commerce grid: the rounded icon with its caption and, over the icon's top-right
// corner, a red count badge that stands partly above the cell. An empty cell shows nothing.
class JurvanUserHomeShopItemViewCell : public JurvanSimpleGridViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kBadgeSide = 18;
    static constexpr qreal kIconCornerRadius = 5;

    explicit JurvanUserHomeShopItemViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    JurvanTagLabel *badgeLabel() const { return m_badgeLabel; }
    // The item with its badge; null for an empty cell.
    void setShopItem(const std::shared_ptr<JurvanUserHomeShopItem> &item);

protected:
    void layoutSubviews() override;

private:
    QPointer<JurvanTagLabel> m_badgeLabel;
};
