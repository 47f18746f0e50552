#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(UserInfoTableViewCell)

namespace {
constexpr qreal kInfoTextLeft = 15;
constexpr qreal kTextWidth = 90;
constexpr qreal kDetailLeft = 105;
} // namespace

UserInfoTableViewCell::UserInfoTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier),
      m_textLabel(new pf::Label),
      m_detailTextLabel(new pf::Label),
      m_imageView(new pf::ImageView)
{
    setSelectionStyle(SelectionStyle::None);
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_textLabel->setFont(pf::Font::system(15));
    m_textLabel->setTextColor(skins.getSkinColor(SkinPalette::a));
    m_detailTextLabel->setFont(m_textLabel->font());
    m_detailTextLabel->setTextColor(skins.getSkinColor(SkinPalette::b));
    m_imageView->setHidden(true);
    contentView()->addSubview(m_imageView);
    contentView()->addSubview(m_textLabel);
    contentView()->addSubview(m_detailTextLabel);
}

void UserInfoTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    m_textLabel->setText(row ? row->text : QString());
    m_detailTextLabel->setText(row ? row->detailText : QString());
    setAccessoryType(row ? AccessoryType(row->accessoryType) : AccessoryType::None);
    // A picture is shown unchanged, an image id loads at its stored size.
    showImageSource(m_imageView, row ? row->image : JurvanImageSource());
    setBackgroundColor(Qt::white);
    setNeedsLayout();
}

void UserInfoTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    placeLabel(m_textLabel, kInfoTextLeft, kTextWidth);
    placeLabel(m_detailTextLabel, kDetailLeft, contentView()->bounds().width() - kDetailLeft);
}

void UserInfoTableViewCell::placeLabel(pf::Label *label, qreal x, qreal width) const
{
    const qreal line = pf::Font::lineHeight(label->font());
    label->setFrame(QRectF(x, (contentView()->bounds().height() - line) / 2, std::max<qreal>(0, width), line));
}
