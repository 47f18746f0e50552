/*
 * Shows one menu entry as an optional icon followed by its name. Filling the cell only stores the
 * image and text and requests a layout; the layout pass then decides from those two what is hidden
 * and where the name begins, so a reused cell keeps nothing of its former entry.
 */
#include "ViewControllers/Discover/DiscoverCell.h"

#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

DiscoverCell::DiscoverCell(const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier),
      m_iconView(new pf::ImageView(QRectF(), contentView())),
      m_nameLabel(new pf::Label(contentView()))
{
    setAccessoryType(AccessoryType::DisclosureIndicator);
    m_iconView->setBackgroundColor(Qt::transparent);
    m_nameLabel->setFont(pf::Font::system(kFontSize));
    m_nameLabel->setTextColor(skinColor(SkinPalette::a));
}

void DiscoverCell::setDiscover(const JurvanDiscover *discover)
{
    const QString image = discover ? discover->image() : QString();
    // A null entry or one without an image name gets a null image, which clears the previous row's
    // icon and makes the layout hide the view.
    m_iconView->setImage(image.isEmpty() ? pf::Image() : UIImageThemes::imageWithCurrentThemeNamed(image));
    m_nameLabel->setText(discover ? discover->name : QString());
    setNeedsLayout();
}

void DiscoverCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const bool hasImage = !m_iconView->image().isNull();
    m_iconView->setHidden(!hasImage);
    qreal left = kLeft;
    if (hasImage) {
        m_iconView->setFrame(QRectF(kLeft, (content.height() - kIconSide) / 2, kIconSide, kIconSide));
        // With an icon the name starts at 15 + 30 + 15 = 60; without one it moves back to 15.
        left = m_iconView->frame().right() + kLeft;
    }
    m_nameLabel->setHidden(m_nameLabel->text().isEmpty());
    m_nameLabel->setFrame(QRectF(left, 0, content.width() - left, content.height()));
}
