#include "UICommon/Grids/JurvanSimpleGridViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Grids/JurvanSimpleGridItem.h"

#include <cmath>

JurvanSimpleGridViewCell::JurvanSimpleGridViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(contentView())),
      m_textLabel(new pf::Label(contentView()))
{
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_imageView->setImage(placeholderImage());
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::boldSystem(11));
    m_textLabel->setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
}

void JurvanSimpleGridViewCell::setItem(const std::shared_ptr<JurvanSimpleGridItem> &item)
{
    if (item == m_item)
        return;
    m_item = item;
    loadPicture();
    m_textLabel->setText(item ? item->title : QString());
}

void JurvanSimpleGridViewCell::loadPicture()
{
    const pf::Image placeholder = placeholderImage();
    const JurvanSimpleGridItem::Picture picture = m_item ? m_item->image : JurvanSimpleGridItem::Picture();
    std::visit(
        [&](const auto &source) {
            using Source = std::decay_t<decltype(source)>;
            if constexpr (std::is_same_v<Source, std::monostate>)
                m_imageView->setImage(placeholder);
            else
                UIImageViewExtensions::setImage(m_imageView, source, m_dimension, m_dimension, placeholder);
        },
        picture);
}

void JurvanSimpleGridViewCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const qreal width = contentView()->bounds().width();
    m_imageView->setFrame(QRectF((width - m_dimension) / 2, 0, m_dimension, m_dimension));
    const qreal captionHeight = std::ceil(float(pf::Font::lineHeight(m_textLabel->font())));
    m_textLabel->setFrame(QRectF((width - CaptionWidth) / 2, m_dimension + CaptionGap, CaptionWidth, captionHeight));
}
