#include "UICommon/Toasts/ValidityView.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

pf::Label *newLine(pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(pf::Font::boldSystem(12));
    label->setTextColor(QColor(67, 67, 67));
    return label;
}

} // namespace

ValidityView::ValidityView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_validityLabel(newLine(this)), m_dateLabel(newLine(this))
{
}

QString ValidityView::validityText(const JurvanCoupon *coupon)
{
    if (!coupon || !coupon->fromDate.isValid() || !coupon->toDate.isValid())
        return ForeverText;
    const QString format = JurvanCoupon::dateFormat();
    return QStringLiteral("%1 至 %2")
        .arg(JVSDUtilities::stringFromDate(coupon->fromDate, format),
             JVSDUtilities::stringFromDate(coupon->toDate, format));
}

void ValidityView::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    m_dateLabel->setText(validityText(coupon.get()));
    setNeedsLayout();
}

void ValidityView::layoutSubviews()
{
    m_validityLabel->sizeToFit();
    m_validityLabel->setFrame(QRectF(QPointF(0, 0), m_validityLabel->frame().size()));
    m_dateLabel->sizeToFit();
    m_dateLabel->setFrame(QRectF(QPointF(0, m_validityLabel->frame().bottom() + 5), m_dateLabel->frame().size()));
}

QSizeF ValidityView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(300, 34);
}
