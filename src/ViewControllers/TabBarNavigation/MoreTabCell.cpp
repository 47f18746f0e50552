#include "ViewControllers/TabBarNavigation/MoreTabCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"

namespace {

constexpr qreal kTitleFontSize = 16;

} // namespace

MoreTabCell::MoreTabCell(const QString &reuseIdentifier, QWidget *parent) : pf::TableViewCell(reuseIdentifier, parent)
{
    m_iconImageView = new pf::ImageView;
    m_iconImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    contentView()->addSubview(m_iconImageView);
    m_titleLabel = new pf::Label;
    m_titleLabel->setFont(pf::Font::system(kTitleFontSize));
    m_titleLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    contentView()->addSubview(m_titleLabel);
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

void MoreTabCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    m_iconImageView->setFrame(QRectF(kIconLeft, (area.height() - kIconSide) / 2, kIconSide, kIconSide));
    m_titleLabel->setFrame(QRectF(kTitleLeft, 0, qMax<qreal>(0, area.width() - kTitleLeft), area.height()));
}
