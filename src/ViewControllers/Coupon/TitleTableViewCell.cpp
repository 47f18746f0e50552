/*
 * Measures and places a wrapping bold title so that a row's height can be worked out without a
 * cell. The static height calculation and the layout pass go through the same measuring helper, so
 * the two agree as long as they get the same width and insets. Changing the inset only asks for a
 * new layout; the row height has to be computed again by whoever supplies it.
 */
#include "ViewControllers/Coupon/TitleTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/JVSDUtilitiesGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include <QtMath>

namespace {

qreal titleTextHeight(const QString &title, qreal width)
{
    // A throwaway label does the measuring, so its font and line count must match those the
    // constructor sets, or rows come out too short or too tall. The width is held at 1 or more
    // because wide insets in a narrow row can leave zero or less.
    pf::Label measure;
    measure.setFont(pf::Font::boldSystem(17));
    measure.setNumberOfLines(0);
    measure.setText(title);
    return qCeil(measure.sizeThatFits(QSizeF(qMax<qreal>(1, width), 0)).height());
}

} // namespace

TitleTableViewCell::TitleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_textLabel(new pf::Label(contentView()))
{
    setAccessoryType(AccessoryType::DisclosureIndicator);
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_textLabel->setNumberOfLines(0);
}

qreal TitleTableViewCell::heightForTitle(const QString &title, qreal width, AccessoryType accessoryType,
                                         const QMarginsF &textInset)
{
    // With the default insets a row 320 wide leaves 310 for the text, less the accessory's width.
    const qreal textWidth =
        width - textInset.left() - textInset.right() - JVSDUtilitiesGeometry::widthForAccessoryType(accessoryType);
    return titleTextHeight(title, textWidth) + textInset.top() + textInset.bottom();
}

void TitleTableViewCell::setTextInset(const QMarginsF &inset)
{
    m_textInset = inset;
    setNeedsLayout();
}

void TitleTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal width = content.width() - m_textInset.left() - m_textInset.right();
    const qreal height = titleTextHeight(m_textLabel->text(), width);
    // Content 60 high with text 41 high gives a top of 9.5, rounded to 10, which keeps the label
    // on a whole point.
    FeedGeometry::setFrame(m_textLabel,
                           QRectF(m_textInset.left(), qRound((content.height() - height) / 2), width, height));
}
