#include "ViewControllers/UserHome/UserHomeTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <cmath>

JURVAN_REGISTER_CELL_CLASS(UserHomeTableViewCell)

namespace {
constexpr qreal kIconLeft = 15;
constexpr qreal kIconSide = 20;
constexpr qreal kTextLeft = kIconLeft + kIconSide + 10;
} // namespace

UserHomeTableViewCell::UserHomeTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_icon(new pf::ImageView), m_text(new pf::Label)
{
    contentView()->addSubview(m_icon);
    contentView()->addSubview(m_text);
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_text->setFont(pf::Font::system(17));
    m_text->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
}

void UserHomeTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    m_text->setText(row ? row->text : QString());
    const auto *image = row ? std::get_if<pf::Image>(&row->image) : nullptr;
    m_icon->setImage(image ? *image : pf::Image());
    setAccessoryType(row ? AccessoryType(row->accessoryType) : AccessoryType::None);
    setNeedsLayout();
}

void UserHomeTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    m_icon->setFrame(QRectF(kIconLeft, std::ceil((area.height() - kIconSide) / 2), kIconSide, kIconSide));
    m_text->setFrame(QRectF(kTextLeft, 0, std::max<qreal>(0, area.width() - kTextLeft), area.height()));
}
