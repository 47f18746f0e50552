#include "ViewControllers/TabBarNavigation/SquareCell.h"

#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/TabBarNavigation/SquareCellDelegate.h"

namespace {

constexpr qreal kMargin = 10;
constexpr qreal kIconSide = 44;
constexpr qreal kDotSide = 9;
constexpr qreal kCornerRadius = 4;

} // namespace

SquareCell::SquareCell(QWidget *parent) : pf::TableViewCell(ReuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(skinColor(SkinPalette::l));
    contentView()->setBackgroundColor(skinColor(SkinPalette::l));
    for (int i = 0; i < kColumnsPerRow; ++i)
        m_squares.append(makeSquare(i));
}

SquareCell::Square SquareCell::makeSquare(int index)
{
    Square square;
    square.button = new pf::Button;
    square.button->setBackgroundColor(Qt::white);
    square.button->setCornerRadius(kCornerRadius);
    square.button->setBorderWidth(0.5);
    square.button->setBorderColor(skinColor(SkinPalette::k));
    square.button->addTarget(this, pf::Control::TouchUpInside, [this, index](pf::Control *) {
        if (m_delegate && index < m_clips.size())
            m_delegate->squareCellDidSelectClip(this, m_clips.at(index));
    });
    square.icon = new JurvanImageView(QRectF(kMargin, kMargin, kIconSide, kIconSide), Qt::white);
    square.icon->setCornerRadius(kIconSide / 2);
    square.icon->setClipsToBounds(true);
    square.icon->setUserInteractionEnabled(false);
    square.button->addSubview(square.icon);
    square.name = new pf::Label;
    square.name->setFont(pf::Font::boldSystem(15));
    square.name->setTextColor(skinColor(SkinPalette::b));
    square.name->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    square.button->addSubview(square.name);
    square.memo = new pf::Label;
    square.memo->setFont(pf::Font::system(12));
    square.memo->setTextColor(skinColor(SkinPalette::c));
    square.memo->setNumberOfLines(2);
    square.button->addSubview(square.memo);
    square.dot = new pf::ImageView(QRectF(0, 0, kDotSide, kDotSide));
    square.dot->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotSmall.png")));
    square.dot->setHidden(true);
    square.button->addSubview(square.dot);
    contentView()->addSubview(square.button);
    return square;
}

void SquareCell::setClips(const QList<std::shared_ptr<JurvanClip>> &clips)
{
    m_clips = clips.mid(0, kColumnsPerRow);
    for (int i = 0; i < m_squares.size(); ++i)
        showClip(i);
}

void SquareCell::showClip(int index)
{
    const Square &square = m_squares.at(index);
    const std::shared_ptr<JurvanClip> clip = index < m_clips.size() ? m_clips.at(index) : nullptr;
    square.button->setHidden(!clip);
    if (!clip)
        return;
    square.name->setText(clip->name);
    square.memo->setText(clip->memo);
    const QString imageId = clip->icon.isEmpty() ? clip->imageId : clip->icon;
    if (imageId.isEmpty())
        square.icon->clearImage();
    else
        square.icon->displayImageId(imageId, QSizeF(kIconSide, kIconSide), int(pf::ImageView::ContentMode::ScaleAspectFill));
    square.dot->setHidden(!JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(clip->clipId));
}

void SquareCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const qreal width = (area.width() - kMargin * (kColumnsPerRow + 1)) / kColumnsPerRow;
    const qreal height = area.height() - kMargin;
    const qreal textLeft = kMargin * 2 + kIconSide;
    for (int i = 0; i < m_squares.size(); ++i) {
        const Square &square = m_squares.at(i);
        square.button->setFrame(QRectF(kMargin + i * (width + kMargin), kMargin, width, height));
        square.name->setFrame(QRectF(textLeft, kMargin, width - textLeft - kMargin, 20));
        square.memo->setFrame(QRectF(textLeft, kMargin + 22, width - textLeft - kMargin, 34));
        square.dot->setFrame(QRectF(kMargin + kIconSide - kDotSide, kMargin, kDotSide, kDotSide));
    }
}
