#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QPointer>

// A row of the More tab: the column's icon at the left, its name beside it, a disclosure arrow.
class MoreTabCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kIconSide = 25;
    static constexpr qreal kIconLeft = 15;
    static constexpr qreal kTitleLeft = 50;

    explicit MoreTabCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::ImageView *iconImageView() const { return m_iconImageView; }

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::ImageView> m_iconImageView;
};
