/*
 * Builds and lays out a row that shows a carrier's badge, its SMS instructions and a send button.
 * The static makers create an item, put it in a new row and attach the delegate. Setting the item
 * passes it to the badge and composes the two-line text, and a button tap goes to the delegate
 * with the row itself as the argument. The base class supplies the content view and the accessory
 * mechanism.
 */
#include "ViewControllers/Registration/CarrierCellView.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Registration/CarrierItem.h"
#include "ViewControllers/Registration/CarrierItemView.h"

CarrierCellView::CarrierCellView(const QRectF &frame, QWidget *parent)
    : JurvanActionCellView(frame, parent), m_carrierItemView(new CarrierItemView(QRectF(QPointF(), CarrierItemView::kSize))),
      m_button(new pf::Button(this)), m_detailLabel(new RLBAttributedLabel)
{
    contentView()->setBackgroundColor(Qt::white);
    // A type above 3 makes accessorySize report the button's 85 by 44 points. The base class's own
    // accessory image and text label are hidden below, as the button and the detail label take
    // their places.
    setAccessoryType(4);
    setSeparatorHidden(true);
    accessoryImageView()->setHidden(true);
    textLabel()->setHidden(true);
    m_detailLabel->setFont(pf::Font::system(12));
    m_detailLabel->setNumberOfLines(0);
    contentView()->addSubview(m_detailLabel);
    m_carrierItemView->setBackgroundColor(backgroundColor());
    contentView()->addSubview(m_carrierItemView);
    m_button->setBackgroundColor(QColor(46, 204, 113));
    m_button->setTitle(QStringLiteral("一键发送"));
    m_button->titleLabel()->setFont(pf::Font::boldSystem(15));
    m_button->setTitleColor(Qt::white);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
}

CarrierCellView *CarrierCellView::cell(const std::shared_ptr<CarrierItem> &item, CarrierCellViewDelegate *delegate)
{
    // The row is made without a parent and with an empty frame, so the caller has to add it to a
    // view and size it.
    auto *row = new CarrierCellView;
    row->setCarrierItem(item);
    row->setDelegate(delegate);
    return row;
}

CarrierCellView *CarrierCellView::chinaMobileCellWithDelegate(CarrierCellViewDelegate *delegate)
{
    return cell(CarrierItem::chinaMobileItem(), delegate);
}

CarrierCellView *CarrierCellView::chinaUnicomCellWithDelegate(CarrierCellViewDelegate *delegate)
{
    return cell(CarrierItem::chinaUnicomItem(), delegate);
}

CarrierCellView *CarrierCellView::chinaTelcomCellWithDelegate(CarrierCellViewDelegate *delegate)
{
    return cell(CarrierItem::chinaTelcomItem(), delegate);
}

std::optional<AttributedText> CarrierCellView::attributedTextOfCarrierItem(const CarrierItem &item)
{
    const auto code = item.attributedTextOfAuthCode();
    const auto number = item.attributedTextOfAuthNumber();
    // Half an instruction is of no use, so a missing code or number gives no text at all.
    if (!code || !number)
        return std::nullopt;
    AttributedText text = *code;
    text.append(QStringLiteral("\n"), {});
    text.append(*number);
    ParagraphStyle paragraph;
    paragraph.lineSpacing = 5;
    // The paragraph style is applied last, so that its range from 0 to the full length covers both
    // lines and the line break between them.
    text.addAttribute(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(paragraph), 0, text.length());
    return text;
}

void CarrierCellView::setCarrierItem(const std::shared_ptr<CarrierItem> &item)
{
    // Items are compared by pointer, so changing the fields of the item already set and passing it
    // again updates nothing; a new item is needed.
    if (item == m_carrierItem)
        return;
    m_carrierItem = item;
    m_carrierItemView->setCarrierItem(item);
    const auto text = item ? attributedTextOfCarrierItem(*item) : std::nullopt;
    // With no item, or an item lacking one of its texts, the label is emptied and does not keep
    // the previous carrier's instructions.
    m_detailLabel->setText(text.value_or(AttributedText()));
    sizeToFit();
}

void CarrierCellView::buttonTapped()
{
    if (auto *delegate = m_delegate.get())
        delegate->carrierCellButtonTapped(this);
}

QSizeF CarrierCellView::accessorySize() const
{
    return accessoryType() > 3 ? QSizeF(kButtonWidth, kBandHeight) : JurvanActionCellView::accessorySize();
}

QSizeF CarrierCellView::sizeThatFits(const QSizeF &size) const
{
    // Only the width depends on the input: 320 gives 320 by 54, while a width of 0 falls back to
    // the application frame's width. The proposed height is ignored.
    return QSizeF(size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width(), kRowHeight);
}

void CarrierCellView::setBackgroundColor(const QColor &color)
{
    JurvanActionCellView::setBackgroundColor(color);
    // The label lies on the content view, so it takes that view's colour and not the one passed
    // for the row.
    m_detailLabel->setBackgroundColor(contentView()->backgroundColor());
}

void CarrierCellView::layoutSubviews()
{
    JurvanActionCellView::layoutSubviews();
    const QRectF content = contentView()->frame();
    // The base layout has to run first, because this keeps its x, y and width and shortens the
    // height. Of the row's 54 points, 10 stay below the band as a gap.
    contentView()->setFrame(QRectF(content.x(), content.y(), content.width(), kBandHeight));
    m_button->setFrame(QRectF(bounds().width() - kButtonWidth, 0, kButtonWidth, kBandHeight));
    m_carrierItemView->setFrame(QRectF(QPointF(), CarrierItemView::kSize));
    const QSizeF text = PointRounding::up(m_detailLabel->sizeThatFits(QSizeF(kTextWidth, kBandHeight)));
    // The text is centred in the band: a measured height of 30 gives a y of (44 - 30) / 2 = 7. The
    // badge's frame must be set before this, as the label starts 19 points after its right edge.
    m_detailLabel->setFrame(QRectF(m_carrierItemView->frame().right() + 19,
                                   PointRounding::nearest((kBandHeight - text.height()) / 2), text.width(),
                                   text.height()));
}
