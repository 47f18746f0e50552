/*
 * Shows one tag as a coloured chip and measures the room it needs. setProductTag is the way in: it
 * keeps the tag, fills the label and passes the tag's state to setSelected, which picks the
 * background from both the selection and the kept tag.
 */
#include "ViewControllers/Shared/ProductParts/ProductConfirmQuantityCollectionViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

#include <cmath>

namespace {

constexpr qreal kChipSidePadding = 3;

} // namespace

ProductConfirmQuantityCollectionViewCell::ProductConfirmQuantityCollectionViewCell(const QString &reuseIdentifier,
                                                                                   QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_textLabel(new pf::Label(contentView()))
{
    setBackgroundColor(skinColor(SkinPalette::b));
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(11));
}

QColor ProductConfirmQuantityCollectionViewCell::availableColor()
{
    return QColor(249, 135, 0);
}

void ProductConfirmQuantityCollectionViewCell::setProductTag(const ProductPromptTag &tag)
{
    // Before the first tag the optional is empty and equals no tag, so even a default tag gets
    // applied.
    if (m_productTag == tag)
        return;
    // Stored before setSelected, which reads it: with the old available tag still in place, an
    // unavailable one would stay orange.
    m_productTag = tag;
    m_textLabel->setText(tag.text);
    setSelected(tag.selected);
    setNeedsLayout();
}

void ProductConfirmQuantityCollectionViewCell::setSelected(bool selected, bool animated)
{
    pf::CollectionViewCell::setSelected(selected, animated);
    // The collection view applies its own (empty) selection to every cell it shows, so an
    // available tag keeps its colour through that.
    const bool available = selected || (m_productTag && m_productTag->selected);
    setBackgroundColor(available ? availableColor() : skinColor(SkinPalette::b));
}

QSizeF ProductConfirmQuantityCollectionViewCell::sizeThatFits(const QSizeF &size) const
{
    const QSizeF text = m_textLabel->sizeThatFits(size);
    // A text of 30.2 by 13.1 gives a chip of 31 + 6 = 37 by 14.
    return QSizeF(std::ceil(text.width()) + 2 * kChipSidePadding, std::ceil(text.height()));
}

void ProductConfirmQuantityCollectionViewCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    // The label fills the whole chip; its centred text leaves the side padding free.
    m_textLabel->setFrame(contentView()->bounds());
}
