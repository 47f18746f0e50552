/*
 * Shows a shop's title and its two times as a block 320 points wide, between two half-point lines.
 * setForm fills the labels and asks for a layout; layoutSubviews then measures the texts and
 * places each part from the bottom of the one above. heightForForm adds up the same parts without
 * a cell, so a gap or font changed in one must be changed in the other. Two static functions build
 * the plain rows with the same line and block colour.
 */
#include "ViewControllers/Shop/FormListViewCell.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <limits>

namespace {

const QColor kFormBlockColor(0xFE, 0xFE, 0xFE);
constexpr qreal kHairline = 0.5;
constexpr qreal kTextLeft = 15;
constexpr qreal kTitleTop = 10;
constexpr qreal kLineGap = 10;
constexpr qreal kTimeGap = 7;
constexpr qreal kCaptionBoxHeight = 55;

QFont formTitleFont()
{
    return pf::Font::boldSystem(20);
}

QFont formTimeFont()
{
    return pf::Font::boldSystem(18);
}

QSizeF formTextSize(const QString &text, const QFont &font, int lines)
{
    // The width is capped and the height left open, so a long title grows downwards. The result is
    // rounded up to keep a frame from being smaller than its text.
    const QSizeF bound(FormListViewCell::kTextWidth, std::numeric_limits<double>::max());
    return PointRounding::up(NSStringSizeOfFonts::sizeOfFonts(text, font, lines, bound));
}

pf::Label *formLabel(const QFont &font, const QString &skinKey, int lines, pf::View *block)
{
    auto *label = new pf::Label;
    label->setFont(font);
    label->setTextColor(skinColor(skinKey));
    label->setNumberOfLines(lines);
    // Zero lines means no limit here, so only the title wraps; the one-line time labels keep their
    // default break mode.
    if (lines == 0)
        label->setLineBreakMode(pf::LineBreakMode::WordWrap);
    label->setBackgroundColor(kFormBlockColor);
    block->addSubview(label);
    return label;
}

pf::View *hairline(const QRectF &frame)
{
    auto *line = new pf::View(frame);
    line->setBackgroundColor(skinColor(SkinPalette::k));
    return line;
}

} // namespace

FormListViewCell::FormListViewCell(const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_topGap(hairline(QRectF())), m_containerView(new pf::View),
      m_bottomGap(hairline(QRectF()))
{
    setSelectionStyle(SelectionStyle::None);
    m_containerView->setBackgroundColor(kFormBlockColor);
    contentView()->addSubview(m_topGap);
    contentView()->addSubview(m_containerView);
    contentView()->addSubview(m_bottomGap);
    // The labels go into the container, so it must exist before they are made.
    m_titleLabel = formLabel(formTitleFont(), SkinPalette::a, 0, m_containerView);
    m_createTimeLabel = formLabel(formTimeFont(), SkinPalette::b, 1, m_containerView);
    m_updateTimeLabel = formLabel(formTimeFont(), SkinPalette::b, 1, m_containerView);
}

void FormListViewCell::setForm(const std::shared_ptr<JurvanShop> &form)
{
    // Null is ignored and the earlier shop stays. Pointers are compared, not contents: a shop
    // changed in place and set again keeps its old texts.
    if (!form || form == m_form)
        return;
    m_form = form;
    const pf::DateFormatter formatter(DatePattern);
    m_titleLabel->setText(form->title);
    m_createTimeLabel->setText(QStringLiteral("创建时间: %1").arg(formatter.stringFromDate(form->createTime)));
    // A change time that is invalid or equal to the creation time counts as never changed, and the
    // line then ends in "无".
    const bool changed = form->updateTime.isValid() && form->updateTime != form->createTime;
    m_updateTimeLabel->setText(changed ? QStringLiteral("修改时间: %1").arg(formatter.stringFromDate(form->updateTime))
                                       : QStringLiteral("修改时间: 无"));
    setNeedsLayout();
}

qreal FormListViewCell::heightForForm(const JurvanShop &shop)
{
    const qreal title = formTextSize(shop.title, formTitleFont(), 0).height();
    const qreal created = formTextSize(QStringLiteral("创建时间:"), formTimeFont(), 1).height();
    const qreal updated = formTextSize(QStringLiteral("修改时间: 无"), formTimeFont(), 1).height();
    return (title + kTitleTop) + (kLineGap + kHairline) + (created + kTimeGap) + (updated + kLineGap) + kHairline;
}

void FormListViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    m_topGap->setFrame(QRectF(0, 0, kWidth, kHairline));
    const QSizeF title = formTextSize(m_titleLabel->text(), formTitleFont(), 0);
    // The labels are placed in the container's coordinates, so the upper line's half point is not
    // added here.
    m_titleLabel->setFrame(QRectF(QPointF(kTextLeft, kTitleTop), title));
    const QSizeF created = formTextSize(m_createTimeLabel->text(), formTimeFont(), 1);
    m_createTimeLabel->setFrame(QRectF(QPointF(kTextLeft, m_titleLabel->frame().bottom() + kLineGap), created));
    const QSizeF updated = formTextSize(m_updateTimeLabel->text(), formTimeFont(), 1);
    m_updateTimeLabel->setFrame(QRectF(QPointF(kTextLeft, m_createTimeLabel->frame().bottom() + kTimeGap), updated));
    // The container's height follows from the last label's bottom, so this must come after all
    // three labels are placed, and the lower line after this.
    m_containerView->setFrame(QRectF(0, m_topGap->frame().bottom(), kWidth, m_updateTimeLabel->frame().bottom() + kLineGap));
    m_bottomGap->setFrame(QRectF(0, m_containerView->frame().bottom(), kWidth, kHairline));
}

pf::TableViewCell *FormListViewCell::createFormCellWithText(const QString &text)
{
    auto *cell = new pf::TableViewCell;
    cell->setSelectionStyle(SelectionStyle::None);
    cell->setBackgroundColor(QColor());
    cell->contentView()->addSubview(hairline(QRectF(0, 0, kWidth, kHairline)));
    auto *box = new pf::View(QRectF(0, kHairline, kWidth, kCaptionBoxHeight));
    box->setBackgroundColor(kFormBlockColor);
    auto *caption = new pf::Label;
    caption->setFont(pf::Font::system(18));
    caption->setTextColor(skinColor(SkinPalette::d));
    caption->setTextAlignment(pf::TextAlignment::Center);
    caption->setText(text);
    // The font and text must be set before the label is sized, and the label sized before it is
    // centred.
    caption->sizeToFit();
    // The caption lives inside the box, so the centre is taken from the box's bounds, (160, 27.5),
    // not from its frame.
    caption->setCenter(box->bounds().center());
    box->addSubview(caption);
    cell->contentView()->addSubview(box);
    // The lower line starts at 0.5 + 55 = 55.5 and ends at 56, the height this row needs.
    cell->contentView()->addSubview(hairline(QRectF(0, kHairline + kCaptionBoxHeight, kWidth, kHairline)));
    return cell;
}

pf::TableViewCell *FormListViewCell::seperatorCellWithColor(const QColor &color, const QString &identifier)
{
    auto *cell = new pf::TableViewCell(identifier);
    cell->setSelectionStyle(SelectionStyle::None);
    cell->setBackgroundColor(color);
    cell->contentView()->setBackgroundColor(color);
    return cell;
}
