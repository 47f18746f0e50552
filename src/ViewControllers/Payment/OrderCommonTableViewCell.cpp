/*
 * Shows a row as a title in a fixed-width column with a wrapping detail text beside it, and an
 * accessory at the edge. setRow fills the labels, the accessory and the tap action, then asks for
 * layout; heightForRow sends a row through the same setRow on a hidden cell, so measured and shown
 * text agree. Taps on the detail run the row's own block, while taps on the accessory button go to
 * the delegate.
 */
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(OrderCommonTableViewCell)

namespace {

RLBAttributedLabel *makeOrderRowLabel(pf::View *parent, const QString &colorKey, int lines)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(13));
    label->setTextColor(skinColor(colorKey));
    label->setNumberOfLines(lines);
    return label;
}

void showRowText(RLBAttributedLabel *label, const std::optional<AttributedText> &attributed, const QString &plain)
{
    // Attributed text wins over plain text when a row has both.
    if (attributed)
        label->setAttributedText(*attributed);
    else
        label->setText(plain);
}

} // namespace

// The style argument is ignored. The title keeps to one line; the detail wraps and so decides the
// row's height.
OrderCommonTableViewCell::OrderCommonTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(makeOrderRowLabel(contentView(), SkinPalette::a, 1)),
      m_detailTextLabel(makeOrderRowLabel(contentView(), SkinPalette::b, 0))
{
    m_detailTextLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_detailTextLabel->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(m_detailTextLabel);
    // The recognizer stays on for every row; whether a tap does anything is decided when it comes.
    tap->addAction([this](pf::GestureRecognizer *) { detailTextTapped(); });
    m_detailTextLabel->addGestureRecognizer(tap);
}

qreal OrderCommonTableViewCell::heightForRow(const std::shared_ptr<JurvanRow> &row)
{
    // One cell is made at the first call and kept for all measuring, which spares building a cell
    // for each row.
    static auto *const measuring = new OrderCommonTableViewCell(0, QString());
    measuring->setRow(row);
    return measuring->contentHeight();
}

void OrderCommonTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the texts, the accessory and the tap action as they were.
    if (!row)
        return;
    showRowText(m_textLabel, row->attributedText, row->text);
    showRowText(m_detailTextLabel, row->attributedDetailText, row->detailText);
    setAccessoryType(row->accessoryType);
    // Copied even when empty, so a reused cell doesn't run the action of its former row.
    m_detailTextTappedBlock = row->detailTextTappedBlock;
    setNeedsLayout();
}

void OrderCommonTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen that doesn't implement this cell's delegate gives null, and accessory taps then do
    // nothing.
    m_delegate = dynamic_cast<OrderCommonTableViewCellDelegate *>(screen);
}

QString OrderCommonTableViewCell::accessoryImageName(qint64 type)
{
    switch (type) {
    case AccessoryMessage:
        return QStringLiteral("icon_message_store");
    case AccessoryPhone:
        return QStringLiteral("icon_phone_store");
    case AccessoryLocation:
        return QStringLiteral("icon_location_store");
    default:
        // An empty name means the type has no button of its own, which setAccessoryType takes as
        // the sign to remove the button.
        return QString();
    }
}

void OrderCommonTableViewCell::setAccessoryType(qint64 type)
{
    const QString imageName = accessoryImageName(type);
    if (imageName.isEmpty()) {
        // A reused cell must not keep the button of the row it showed before.
        setAccessoryView(nullptr);
    } else if (type != m_accessoryType) {
        // Reached when the type differs from the last one; going from one phone row to another
        // keeps the button already there.
        const pf::Image image = UIImageThemes::imageWithCurrentThemeNamed(imageName);
        if (!image.isNull()) {
            auto *button = new pf::Button(QRectF(0, 0, kAccessoryButtonWidth, kHeight));
            button->setImage(image);
            button->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Right);
            button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { accessoryButtonTapped(); });
            setAccessoryView(button);
        }
    }
    m_accessoryType = type;
    // The platform draws just these two kinds. For the button types it is given None, so no system
    // mark appears beside the button.
    const bool platformKind = type == qint64(AccessoryType::DisclosureIndicator) || type == qint64(AccessoryType::Checkmark);
    // The qualified name reaches the base class; the method here has the same name and hides it.
    pf::TableViewCell::setAccessoryType(platformKind ? AccessoryType(type) : AccessoryType::None);
}

void OrderCommonTableViewCell::detailTextTapped()
{
    if (m_detailTextTappedBlock)
        m_detailTextTappedBlock();
}

void OrderCommonTableViewCell::accessoryButtonTapped()
{
    if (OrderCommonTableViewCellDelegate *delegate = m_delegate.get())
        delegate->cellDidClickAccessoryButton(this);
}

void OrderCommonTableViewCell::getTextLabelFrame(QRectF *textFrame, QRectF *detailFrame, const QRectF &rect) const
{
    const QRectF inner = rect.marginsRemoved(kInsets);
    const QRectF column(inner.topLeft(), QSizeF(kTextColumnWidth, inner.height()));
    const QRectF area = inner.adjusted(kTextColumnWidth, 0, 0, 0);
    // The title is measured without a bound and then held to the column's width, so a long one
    // can't run into the detail. Rounding up keeps a fraction of a point from clipping the text.
    const QSizeF text = m_textLabel->sizeThatFits(QSizeF());
    *textFrame = QRectF(column.topLeft(), QSizeF(PointRounding::up(std::min(text.width(), kTextColumnWidth)),
                                                 PointRounding::up(text.height())));
    const QSizeF detail = m_detailTextLabel->sizeThatFits(area.size());
    *detailFrame = QRectF(area.topLeft(), QSizeF(PointRounding::up(std::min(detail.width(), area.width())),
                                                 PointRounding::up(detail.height())));
}

qreal OrderCommonTableViewCell::contentHeight() const
{
    // Takes the width from the screen, because the measuring cell is never laid out in a table. It
    // must subtract the same insets and column as getTextLabelFrame, or the text would wrap
    // differently once shown.
    const qreal width = pf::Screen::main().applicationFrame().width() - kInsets.left() - kInsets.right() - kTextColumnWidth;
    const qreal detail = m_detailTextLabel->sizeThatFits(QSizeF(width, 0)).height();
    // kHeight is the least height. If it were 44 with insets of 10 above and below, a detail of 16
    // would give 44 and one of 48 would give 68.
    return std::max(detail + kInsets.top() + kInsets.bottom(), kHeight);
}

void OrderCommonTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    QRectF textFrame;
    QRectF detailFrame;
    // Frames are worked out from the current bounds each time, so a change of width wraps the
    // detail anew.
    getTextLabelFrame(&textFrame, &detailFrame, contentView()->bounds());
    m_textLabel->setFrame(textFrame);
    m_detailTextLabel->setFrame(detailFrame);
}
