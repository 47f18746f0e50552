#include "UICommon/Popover/JurvanPopoverViewCell.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

JurvanPopoverViewCell::JurvanPopoverViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_textLabel(new pf::Label(contentView())),
      m_imageView(new pf::ImageView(contentView()))
{
    m_textLabel->setTextColor(Qt::white);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setFont(pf::Font::system(15));
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
}

void JurvanPopoverViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    m_imageView->setFrame(QRectF(ImageInset, (content.height() - ImageSide) / 2, ImageSide, ImageSide));
    m_textLabel->setFrame(content);
}
