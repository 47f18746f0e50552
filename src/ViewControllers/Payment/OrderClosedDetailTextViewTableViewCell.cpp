#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCellDelegate.h"
#include "ViewControllers/Payment/OrderClosingForm.h"
#include "ViewControllers/Payment/SeparatorHeaderFooterView.h"

namespace {

const QMarginsF kHeaderInsets(13, 8.5, 13, 8.5);
const QMarginsF kTextViewInsets(7, 5, 7, 5);

} // namespace

OrderClosedDetailTextViewTableViewCell::OrderClosedDetailTextViewTableViewCell(const QString &reuseIdentifier,
                                                                               QWidget *parent)
    : PaymentTextViewTableViewCell(reuseIdentifier, parent), m_headerView(new SeparatorHeaderFooterView),
      m_countLabel(new RLBAttributedLabel(m_headerView))
{
    contentView()->addSubview(m_headerView);
    m_countLabel->setTextColor(skinColor(SkinPalette::b));
    m_countLabel->setFont(pf::Font::system(14));
    textView()->setAutoresizingMask(pf::View::AutoresizingNone);
    refreshCount();
    pf::NotificationCenter::defaultCenter().addObserver(this, RequestResignFirstResponderNotification,
                                                        [this](const pf::Notification &) {
                                                            textView()->resignFirstResponder();
                                                        });
}

OrderClosedDetailTextViewTableViewCell::~OrderClosedDetailTextViewTableViewCell()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

OrderClosedDetailTextViewTableViewCellDelegate *OrderClosedDetailTextViewTableViewCell::closingDelegate() const
{
    return dynamic_cast<OrderClosedDetailTextViewTableViewCellDelegate *>(delegate());
}

bool OrderClosedDetailTextViewTableViewCell::textViewShouldBeginEditing(pf::TextView *)
{
    OrderClosedDetailTextViewTableViewCellDelegate *form = closingDelegate();
    return form && form->cellShouldBeginEditing(this);
}

void OrderClosedDetailTextViewTableViewCell::textViewDidChange(pf::TextView *)
{
    refreshCount();
}

void OrderClosedDetailTextViewTableViewCell::refreshCount()
{
    m_countLabel->setAttributedText(JVSDUtilitiesCountTexts::attributedTextWithTitle(
        HeaderTitle, quint64(textView()->text().size()), OrderClosingForm::kRemarkLimit));
    setNeedsLayout();
}

void OrderClosedDetailTextViewTableViewCell::layoutSubviews()
{
    PaymentTextViewTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal labelWidth = content.width() - kHeaderInsets.left() - kHeaderInsets.right();
    const qreal label = PointRounding::up(m_countLabel->sizeThatFits(QSizeF(labelWidth, 0)).height());
    const qreal header = kHeaderInsets.top() + label + kHeaderInsets.bottom();
    m_headerView->setFrame(QRectF(content.left(), content.top(), content.width(), header));
    m_countLabel->setFrame(QRectF(kHeaderInsets.left(), kHeaderInsets.top(), labelWidth, label));
    textView()->setFrame(content.adjusted(0, header, 0, 0).marginsRemoved(kTextViewInsets));
}
