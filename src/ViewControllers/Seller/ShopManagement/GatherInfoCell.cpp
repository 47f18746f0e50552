/*
 * Shows one title and value pair in two labels placed at fixed origins. The constructor creates
 * both labels through one helper, setTitle fills them and requests a layout, and layoutSubviews
 * sizes each to its text. The value's x does not depend on the title's width, which lines the
 * values up from row to row.
 */
#include "ViewControllers/Seller/ShopManagement/GatherInfoCell.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

pf::Label *cellLabel(const QColor &color)
{
    auto *label = new pf::Label;
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(14));
    label->setTextColor(color);
    return label;
}

} // namespace

GatherInfoCell::GatherInfoCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_titleLabel(cellLabel(QColor(0x80, 0x80, 0x80))),
      m_valueLabel(cellLabel(QColor(0x43, 0x43, 0x43)))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_valueLabel);
}

void GatherInfoCell::setTitle(const QString &title, const QString &detailText)
{
    m_titleLabel->setText(title);
    m_valueLabel->setText(detailText);
    setNeedsLayout();
}

void GatherInfoCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    // sizeToFit has to run before the frame is read, as setFrame keeps that size and only moves
    // the label. A title has 95 - 10 = 85 points before it reaches the value.
    m_titleLabel->sizeToFit();
    m_titleLabel->setFrame(QRectF(kTitleOrigin, m_titleLabel->frame().size()));
    m_valueLabel->sizeToFit();
    m_valueLabel->setFrame(QRectF(kValueOrigin, m_valueLabel->frame().size()));
}
