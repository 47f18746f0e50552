/*
 * Draws one chip, a round badge followed by a title. sizeThatFits and layoutSubviews measure the
 * title in the same way, so a chip given its fitted size shows its title uncut; in a narrower one
 * the title yields and the badge keeps its size.
 */
#include "ViewControllers/Commerce/ProductCommitmentInfoCellViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>
#include <variant>

ProductCommitmentInfoCellViewCell::ProductCommitmentInfoCellViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent),
      m_imageView(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")), contentView())),
      m_textLabel(new pf::Label(contentView()))
{
    setBackgroundColor(Qt::transparent);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setClipsToBounds(true);
    m_textLabel->setTextColor(skinColor(SkinPalette::d));
    m_textLabel->setFont(pf::Font::system(11));
}

void ProductCommitmentInfoCellViewCell::setImage(const JurvanImageSource &image)
{
    // The empty alternative returns without touching the image view, so the image already there
    // stays.
    if (!std::holds_alternative<std::monostate>(image))
        showImageSource(m_imageView, image, BadgeSide, BadgeSide);
}

QSizeF ProductCommitmentInfoCellViewCell::sizeThatFits(const QSizeF &) const
{
    const QSizeF text = PointRounding::up(m_textLabel->sizeThatFits(QSizeF()));
    // The gap counts only when there is a title: a text 44 wide gives 44 + 11 + 2 = 57, no text
    // gives 11. The size passed in is ignored, so a chip does not wrap.
    const qreal width = text.width() > 0 ? text.width() + BadgeSide + BadgeGap : BadgeSide;
    return QSizeF(width, std::max(text.height(), BadgeSide));
}

void ProductCommitmentInfoCellViewCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    m_imageView->setFrame(QRectF(0, PointRounding::nearest((content.height() - BadgeSide) / 2), BadgeSide, BadgeSide));
    // Half the side, 5.5, turns the square into a circle; the clipping set in the constructor cuts
    // the image to it.
    m_imageView->setCornerRadius(BadgeSide / 2);
    QSizeF text = PointRounding::up(m_textLabel->sizeThatFits(QSizeF()));
    // In a content view 40 wide the title gets at most 40 - 11 - 2 = 27.
    text.setWidth(std::min(text.width(), content.width() - BadgeSide - BadgeGap));
    m_textLabel->setFrame(QRectF(QPointF(m_imageView->frame().right() + BadgeGap,
                                         PointRounding::nearest((content.height() - text.height()) / 2)),
                                 text));
}
