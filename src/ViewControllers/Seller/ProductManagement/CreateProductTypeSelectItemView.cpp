/*
 * The constructor does all the work: it styles the title, measures it, then places icon and title
 * by fixed frames. The title is measured only once, so changing its text later does not centre the
 * pair again.
 */
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectItemView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

const QColor kCreateProductTitleColor(0x43, 0x43, 0x43);
constexpr qreal kCreateProductTitleFontSize = 13;

} // namespace

CreateProductTypeSelectItemView::CreateProductTypeSelectItemView(const QString &imageName, const QString &title,
                                                                 QWidget *parent)
    : pf::View(QRectF(0, 0, Width, Height), parent),
      m_imageView(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(imageName), this)),
      m_titleLabel(new pf::Label(this))
{
    setBackgroundColor(Qt::white);
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setTextColor(kCreateProductTitleColor);
    m_titleLabel->setFont(pf::Font::system(kCreateProductTitleFontSize));
    m_titleLabel->setText(title);
    // Measured after the font and text are set, and rounded up so that the label is not narrower
    // than its text.
    const QSizeF text = PointRounding::up(m_titleLabel->sizeThatFits(QSizeF()));

    // Icon and title are one group centred in the tile.
    const qreal iconX = (Width - IconSide - text.width() - IconTitleGap) / 2;
    // A title 60 wide gives x = (160 - 40 - 60 - 10) / 2 = 25, so the title starts at 75 and ends
    // at 135, leaving 25 on the right as well. Titles wider than 110 push the icon past the left
    // edge.
    m_imageView->setFrame(QRectF(iconX, (Height - IconSide) / 2, IconSide, IconSide));
    m_titleLabel->setFrame(
        QRectF(QPointF(m_imageView->frame().right() + IconTitleGap, (Height - text.height()) / 2), text));
}
