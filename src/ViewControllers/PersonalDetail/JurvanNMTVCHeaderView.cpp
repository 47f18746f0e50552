/*
 * Draws and measures the header line of a message row: a name, a level badge behind it and a time
 * at the right edge. setMessage writes the three texts and asks for a layout, and layoutSubviews
 * then measures each text and places it. sizeThatFits needs only the texts and the name's font, so
 * a header that is never shown can still be measured for a row height.
 */
#include "ViewControllers/PersonalDetail/JurvanNMTVCHeaderView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessageTexts.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kLevelColor(242, 87, 45);

pf::Label *headerLabel(const QFont &font, const QColor &color, pf::TextAlignment alignment, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

// One line of the label's text as laid out once and kept, rounded up to whole points.
QSizeF singleLineSize(const pf::Label *label)
{
    const QSizeF size =
        pf::TextLayoutCache::layout(label->text(), {label->font(), 1, pf::LineBreakMode::Clip}, 0)->size();
    // A text 40.2 points wide gets 41 points, so the frame does not cut its end.
    return {std::ceil(size.width()), std::ceil(size.height())};
}

} // namespace

JurvanNMTVCHeaderView::JurvanNMTVCHeaderView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_textLabel(headerLabel(pf::Font::system(15), skinColor(SkinPalette::d), pf::TextAlignment::Left, this)),
      m_detailTextLabel(headerLabel(pf::Font::system(12), skinColor(SkinPalette::c), pf::TextAlignment::Right, this)),
      m_levelLabel(headerLabel(pf::Font::boldSystem(12), kLevelColor, pf::TextAlignment::Left, this))
{
    m_levelLabel->setBackgroundColor(Qt::transparent);
    // Runs this class's own setter, which also colours the name and time labels, so they must
    // exist by now. The badge is left out there and stays transparent.
    setBackgroundColor(Qt::white);
}

void JurvanNMTVCHeaderView::setMessage(const JurvanNewMessage &message, bool showsLevel)
{
    m_textLabel->setText(JurvanNewMessageTexts::userName(message));
    // An empty text is what hides the badge: layoutSubviews then gives it an empty frame.
    m_levelLabel->setText(showsLevel ? JurvanNewMessageTexts::levelText(message) : QString());
    m_detailTextLabel->setText(JurvanNewMessageTexts::timeText(message));
    setNeedsLayout();
}

QSizeF JurvanNMTVCHeaderView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    qreal height = 0;
    // The badge alone gives no height. With only a time the line is still as high as the name's
    // font.
    if (!m_textLabel->text().isEmpty() || !m_detailTextLabel->text().isEmpty())
        height = std::ceil(pf::Font::lineHeight(m_textLabel->font()));
    if (size.height() > 0)
        height = std::min(height, size.height());
    return {width, height};
}

void JurvanNMTVCHeaderView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
    m_detailTextLabel->setBackgroundColor(color);
}

void JurvanNMTVCHeaderView::layoutSubviews()
{
    const QRectF area = bounds();
    QRectF name;
    // The name gets at most half the line: in 300 points, a name 200 wide is cut to 150 and the
    // badge starts at 160.
    if (!m_textLabel->text().isEmpty())
        name = QRectF(0, 0, std::min(area.width() / 2, singleLineSize(m_textLabel).width()), area.height());
    UIViewFrameIfChanged::set(m_textLabel, name);

    QRectF level;
    // Placed from the name's frame, so that has to be computed first. Without a name the badge
    // sits at (10, 3).
    if (!m_levelLabel->text().isEmpty())
        level = QRectF(QPointF(name.right() + kLevelGap, name.top() + kLevelDrop), singleLineSize(m_levelLabel));
    UIViewFrameIfChanged::set(m_levelLabel, level);

    QRectF time;
    if (!m_detailTextLabel->text().isEmpty()) {
        const QSizeF size(singleLineSize(m_detailTextLabel).width(),
                          std::ceil(pf::Font::lineHeight(m_detailTextLabel->font())));
        time = QRectF(QPointF(area.right() - size.width(), area.bottom() - size.height()), size);
    }
    UIViewFrameIfChanged::set(m_detailTextLabel, time);
}
