/*
 * Shows one payment setting as a check mark beside a column of up to three texts: title,
 * explanation and action line. heightForItem() measures an item without needing a cell, and
 * layoutSubviews() places the labels by the same column width and gaps, so a change to one needs
 * the same change in the other. setItem() fills the labels and asks for a new layout. A tap on the
 * action piece goes to the delegate, and a selection change swaps the image.
 */
#include "ViewControllers/Seller/Withdraw/PaymentSettingTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingItem.h"

#include <algorithm>

namespace {

RLBAttributedLabel *makePaymentLabel(pf::View *parent, qreal fontSize, const QString &colorKey, int lines)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(skinColor(colorKey));
    label->setNumberOfLines(lines);
    return label;
}

// Zero for an empty text: an empty label takes no room.
QSizeF fittedSize(RLBAttributedLabel *label, const AttributedText &text, const QSizeF &limit)
{
    if (text.isEmpty())
        return QSizeF();
    label->setAttributedText(text);
    // Rounded up, because a frame smaller than the fitted size could cut the text off.
    return PointRounding::up(label->sizeThatFits(limit));
}

} // namespace

PaymentSettingTableViewCell::PaymentSettingTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(makePaymentLabel(contentView(), 17, SkinPalette::a, 1)),
      m_detailTextLabel(makePaymentLabel(contentView(), 12, SkinPalette::b, 0)),
      m_actionLabel(new JurvanActionLabel(QRectF(), contentView())),
      m_checkView(new pf::ImageView(contentView()))
{
    m_actionLabel->setBackgroundColor(Qt::transparent);
    m_actionLabel->setFont(pf::Font::system(12));
    m_actionLabel->setTextColor(skinColor(SkinPalette::b));
    // The delegate is looked up at each tap, so it may be set after construction; without one the
    // tap does nothing.
    m_actionLabel->setActionBlock([this](JurvanActionLabel *) {
        if (PaymentSettingTableViewCellDelegate *owner = m_delegate.get())
            owner->cellDidClickActionIdentifier(this);
    });
    m_checkView->setClipsToBounds(true);
    // Starts unchecked, so that there is a mark before the first selection change.
    m_checkView->setImage(UIImageThemes::imageWithCurrentThemeNamed(imageForSelected(false)));
}

QString PaymentSettingTableViewCell::imageForSelected(bool selected)
{
    return selected ? QStringLiteral("checkmark_check") : QStringLiteral("checkmark_uncheck");
}

qreal PaymentSettingTableViewCell::heightForItem(const std::shared_ptr<PaymentSettingItem> &item, qreal width)
{
    if (!item)
        return kMinimumHeight;
    // One label serves all measuring calls and is never freed. As shared state it must stay on one
    // thread, and its line count has to be set again before each text.
    static auto *const measuring = new RLBAttributedLabel;
    measuring->setNumberOfLines(1);
    const qreal title = fittedSize(measuring, item->textAttributed, QSizeF()).height();
    measuring->setNumberOfLines(0);
    // The width passed in must be that of the cell's content view, since layoutSubviews() wraps
    // the explanation at the same column.
    const qreal detail = fittedSize(measuring, item->detailAttributed, QSizeF(width - kTextX, 0)).height();
    measuring->setNumberOfLines(1);
    const qreal action = fittedSize(measuring, item->fullActionAttributed, QSizeF()).height();
    // With heights of 21, 30 and 17 for title, explanation and action, text becomes 51 + kGap,
    // then 51 + 2 * kGap, and the result is 68 + 2 * kGap + 2 * kTopMargin unless kMinimumHeight
    // is larger.
    qreal text = detail + title + (detail > 0 && title > 0 ? kGap : 0);
    if (text > 0 && action > 0)
        text += kGap;
    return std::max(action + text + 2 * kTopMargin, kMinimumHeight);
}

void PaymentSettingTableViewCell::setItem(const std::shared_ptr<PaymentSettingItem> &item)
{
    m_item = item;
    if (!item)
        return;
    m_textLabel->setAttributedText(item->textAttributed);
    m_detailTextLabel->setAttributedText(item->detailAttributed);
    // Set even when empty, so that a reused cell does not keep the previous item's action line.
    m_actionLabel->setAttributedText(item->fullActionAttributed);
    m_actionLabel->setActionIdentifier(item->actionIdentifier);
    setNeedsLayout();
}

void PaymentSettingTableViewCell::selectionStateDidChange()
{
    JurvanSeparatorTableViewCell::selectionStateDidChange();
    m_checkView->setImage(UIImageThemes::imageWithCurrentThemeNamed(imageForSelected(isSelected())));
}

void PaymentSettingTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    m_checkView->setFrame(QRectF(kCheckX, PointRounding::nearest((content.height() - kCheckSide) / 2), kCheckSide,
                                 kCheckSide));
    const qreal columnWidth = content.width() - kTextX;
    qreal y = kTopMargin;
    // y is captured by reference: each label placed moves it down for the next, so the order of
    // the calls below is the order on screen.
    const auto place = [&y, columnWidth](RLBAttributedLabel *label, const QSizeF &limit) {
        const QSizeF size = label->attributedText().isEmpty() ? QSizeF() : PointRounding::up(label->sizeThatFits(limit));
        // An empty text adds neither height nor gap, so the next label moves up into its place.
        if (size.isEmpty()) {
            label->setFrame(QRectF(kTextX, y, 0, 0));
            return;
        }
        // The first visible label sits at kTopMargin itself; a later one gets kGap above it.
        if (y > kTopMargin)
            y += kGap;
        // Title and action are measured without the column's width, so a long line is cut to the
        // column here.
        label->setFrame(QRectF(kTextX, y, std::min(size.width(), columnWidth), size.height()));
        y += size.height();
    };
    place(m_textLabel, QSizeF());
    place(m_detailTextLabel, QSizeF(columnWidth, 0));
    place(m_actionLabel, QSizeF());
}
