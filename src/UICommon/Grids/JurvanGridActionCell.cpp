#include "UICommon/Grids/JurvanGridActionCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Grids/JurvanGridActionCellItem.h"

#include <cmath>

JurvanGridActionCell::JurvanGridActionCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(contentView())),
      m_textLabel(new pf::Label(contentView()))
{
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    setBackgroundColor(skin.getSkinColor(SkinPalette::l));
    setCornerRadius(2.5);
    setClipsToBounds(true);
    setBorderWidth(0.5);
    setBorderColor(skin.getSkinColor(SkinPalette::k));
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_textLabel->setBackgroundColor(backgroundColor());
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(skin.getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(15));
}

void JurvanGridActionCell::setContentInset(const QMarginsF &inset)
{
    m_contentInset = inset;
    setNeedsLayout();
}

void JurvanGridActionCell::setItem(const std::shared_ptr<JurvanGridActionCellItem> &item)
{
    if (JurvanGridActionCellItem::isEqual(item, m_item))
        return;
    m_item = item;
    m_textLabel->setText(item ? item->name : QString());
    m_imageView->setImage(item ? UIImageThemes::imageWithCurrentThemeNamed(item->imageName) : pf::Image());
}

void JurvanGridActionCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds().marginsRemoved(m_contentInset);
    m_imageView->setFrame(QRectF(content.center().x() - IconSide / 2, content.top(), IconSide, IconSide));
    const qreal captionHeight = std::ceil(pf::Font::lineHeight(m_textLabel->font()));
    m_textLabel->setFrame(QRectF(content.left(), content.bottom() - captionHeight, content.width(), captionHeight));
}
