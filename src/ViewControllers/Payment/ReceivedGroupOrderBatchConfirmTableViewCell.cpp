/*
 * Lays out a centred notice above a full-width button and reports taps on the button to the
 * delegate. Notice and button texts are fixed, so the row's height depends on the width alone, and
 * a static height() can answer for the table before any real cell exists. Measuring and layout
 * share labelSize, which keeps the room reserved for the notice equal to the room it takes.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Payment/OrderColors.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCellDelegate.h"

JURVAN_REGISTER_CELL_CLASS(ReceivedGroupOrderBatchConfirmTableViewCell)

ReceivedGroupOrderBatchConfirmTableViewCell::ReceivedGroupOrderBatchConfirmTableViewCell(qint64,
                                                                                       const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_titleLabel(new RLBAttributedLabel(contentView())),
      m_button(new pf::Button(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    m_titleLabel->setTextColor(skinColor(SkinPalette::c));
    m_titleLabel->setFont(pf::Font::system(11));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setText(NoticeText);
    m_button->setBackgroundColor(OrderOrangeColor);
    m_button->setTitle(ButtonTitle);
    m_button->setTitleColor(Qt::white);
    m_button->titleLabel()->setFont(pf::Font::system(17));
    m_button->setClipsToBounds(true);
    // The delegate is looked up at the time of the tap, so it can be set or replaced after
    // construction; with none set, the tap does nothing.
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (m_delegate)
            m_delegate->receivedGroupOrderBatchConfirmTableViewCellDidClickButton(this);
    });
}

qreal ReceivedGroupOrderBatchConfirmTableViewCell::height()
{
    // Built on the first call and kept for the rest of the run, so later calls only measure again.
    // It is never placed in a table.
    static auto *const prototype = new ReceivedGroupOrderBatchConfirmTableViewCell(0, QStringLiteral("CellIdentifierConfirm"));
    // A default QSizeF has a width of -1, which sends sizeThatFits to the screen's width.
    return prototype->sizeThatFits(QSizeF()).height();
}

void ReceivedGroupOrderBatchConfirmTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // The cast gives null when the screen does not implement this cell's delegate interface, and
    // the button is then without effect.
    m_delegate = dynamic_cast<ReceivedGroupOrderBatchConfirmTableViewCellDelegate *>(screen);
}

QSizeF ReceivedGroupOrderBatchConfirmTableViewCell::labelSize(qreal width) const
{
    return PointRounding::up(m_titleLabel->sizeThatFits(QSizeF(width, 0)));
}

QSizeF ReceivedGroupOrderBatchConfirmTableViewCell::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    // The notice wraps at the width left between the insets, the same width layoutSubviews gives
    // it. Measuring at the full width could yield fewer lines and a row that is too low.
    const qreal label = labelSize(width - m_contentInsets.left() - m_contentInsets.right()).height();
    // The gap counts only when the notice has height. If the insets were 10, the notice 26, the
    // gap 8 and the button 40, the row would be 10 + 26 + 8 + 40 + 10 = 94 high.
    const qreal gap = label > 0 ? m_betweenGap : 0;
    return QSizeF(width, m_contentInsets.top() + label + gap + kButtonHeight + m_contentInsets.bottom());
}

void ReceivedGroupOrderBatchConfirmTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().marginsRemoved(m_contentInsets);
    const QSizeF label = labelSize(area.width());
    const qreal left = area.left() + PointRounding::nearest((area.width() - label.width()) / 2);
    m_titleLabel->setFrame(QRectF(QPointF(left, area.top()), label));
    // The notice hangs from the top and the button stands on the bottom, so in a row taller than
    // measured the extra height goes between them.
    m_button->setFrame(QRectF(area.left(), area.bottom() - kButtonHeight, area.width(), kButtonHeight));
    // Half the height as radius turns the button's ends into semicircles.
    m_button->setCornerRadius(kButtonHeight / 2);
}
