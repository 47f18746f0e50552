#pragma once

#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

// The header with the avatar at the left and the lines beside it, left-aligned; the description
// and the buttons row below. Used where the application serves several regions.
class JurvanUserHomeRegionTableHeaderView : public JurvanUserHomeTableHeaderView
{
    Q_OBJECT

public:
    static constexpr qreal kLinesLeft = kAvatarSide + 15;

    static QMarginsF contentInsetFor(bool accessoryShown);
    static QSizeF sizeFor(qreal screenWidth, const Content &content);
    static Frames framesFor(const QSizeF &bounds, const Content &content);

    explicit JurvanUserHomeRegionTableHeaderView(QWidget *parent = nullptr);

    QMarginsF contentInset() const override;
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
};
