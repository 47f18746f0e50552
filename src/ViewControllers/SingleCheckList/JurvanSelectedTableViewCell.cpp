/*
 * Shows a region as a selectable row with a title and, in one style, a distance below it.
 * setRegion fills the labels and asks for a new layout, layoutSubviews measures the texts and
 * stacks them, and setSelected changes just the title colour and the accessory.
 */
#include "ViewControllers/SingleCheckList/JurvanSelectedTableViewCell.h"

#include "Core/Model/JurvanRegion.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/Drawing/PointRounding.h"

JurvanSelectedTableViewCell::JurvanSelectedTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_textLabel(new pf::Label(contentView()))
{
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(17));
    // The second label exists in this style alone, so the other methods test it for null before
    // use.
    if (style == Style::Subtitle) {
        m_detailTextLabel = new pf::Label(contentView());
        m_detailTextLabel->setFont(pf::Font::system(12));
        m_detailTextLabel->setTextColor(QColor(128, 128, 128));
    }
}

void JurvanSelectedTableViewCell::setRegion(const std::shared_ptr<JurvanRegion> &region)
{
    m_region = region;
    // A null region clears the texts, which matters for a reused row.
    m_textLabel->setText(region ? region->name : QString());
    if (m_detailTextLabel) {
        const QString distance = region ? region->distance : QString();
        // A reused row that showed a distance shows none for "0".
        m_detailTextLabel->setText(distance.isNull() || distance == QStringLiteral("0") ? QString()
                                                                                      : distance + QStringLiteral("米"));
    }
    // New text can change the title's height and with it the place of the distance line.
    setNeedsLayout();
}

void JurvanSelectedTableViewCell::sizeAt(pf::Label *label, const QPointF &origin, qreal maximumWidth)
{
    // Rounded up so that a fraction of a point does not cut the text; the width is then capped to
    // the room available.
    const QSizeF size = PointRounding::up(label->sizeThatFits(QSizeF(maximumWidth, 0)));
    label->setFrame(QRectF(origin, QSizeF(std::min(size.width(), maximumWidth), size.height())));
}

void JurvanSelectedTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    // Room for the check mark is kept whether or not the row is selected, so selecting it does not
    // change the text's width.
    const qreal width = contentView()->bounds().width() - kTextLeft - kAccessoryWidth;
    // The title has to be placed first: with a height of 21 it ends at 32, and the distance line
    // starts at 37.
    sizeAt(m_textLabel, QPointF(kTextLeft, kTitleTop), width);
    if (m_detailTextLabel)
        sizeAt(m_detailTextLabel, QPointF(kTextLeft, m_textLabel->frame().bottom() + kDetailGap), width);
}

void JurvanSelectedTableViewCell::setSelected(bool selected, bool animated)
{
    pf::TableViewCell::setSelected(selected, animated);
    // One closure serves both paths, so the animated and the immediate change end in the same
    // look.
    const auto mark = [this, selected] {
        m_textLabel->setTextColor(skinColor(selected ? SkinPalette::d : SkinPalette::a));
        setAccessoryType(selected ? AccessoryType::Checkmark : AccessoryType::None);
    };
    if (animated)
        pf::ViewAnimation::animate(kSelectionSeconds, mark);
    else
        mark();
}
