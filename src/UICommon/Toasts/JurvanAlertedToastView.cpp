#include "UICommon/Toasts/JurvanAlertedToastView.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/PointRounding.h"
#include "UICommon/Labels/AttributedTextOnLabel.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastViewWrapperView.h"

#include <limits>

namespace {

constexpr qreal kVerticalInset = 22;
constexpr qreal kHorizontalInset = 10;
constexpr qreal kMinBlockHeight = 69;

void applyLooks(pf::Label *label, const QVariantMap &looks)
{
    label->setFont(looks.value(AttributedText::FontAttribute).value<QFont>());
    label->setTextColor(looks.value(AttributedText::ForegroundColorAttribute).value<QColor>());
}

pf::Label *newLine(pf::View *parent, const QVariantMap &looks)
{
    auto *label = new pf::Label(parent);
    label->setNumberOfLines(0);
    label->setTextAlignment(pf::TextAlignment::Center);
    applyLooks(label, looks);
    return label;
}

// The label's own looks, which an attributed text keeps where it sets nothing.
QVariantMap labelLooks(bool marked)
{
    return marked ? JurvanToast::markedAttributesWithColor(JurvanAlertedToastView::MarkedColor)
                  : JurvanToast::commonAttributesWithColor();
}

} // namespace

JurvanAlertedToastView::JurvanAlertedToastView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_contentView(new JurvanToastViewWrapperView(this)),
      m_titleLabel(newLine(m_contentView, labelLooks(false))), m_textLabel(newLine(m_contentView, labelLooks(true))),
      m_detailTextLabel(newLine(m_contentView, labelLooks(false)))
{
    setBackgroundColor(CardColor);
    setCornerRadius(5);
    setClipsToBounds(true);
}

// A string takes the card's text looks; an attributed text the label's own where it sets none.
void JurvanAlertedToastView::setLine(pf::Label *label, const QVariant &value, bool marked)
{
    applyLooks(label, labelLooks(marked));
    if (value.metaType() == QMetaType::fromType<QString>()) {
        AttributedText text;
        const QVariantMap looks = marked ? JurvanToast::markedAttributesWithColor()
                                         : JurvanToast::commonAttributesWithColor();
        text.append(value.toString(), looks);
        AttributedTextOnLabel::apply(label, text);
    } else if (value.metaType() == QMetaType::fromType<AttributedText>()) {
        AttributedTextOnLabel::apply(label, value.value<AttributedText>());
    } else {
        label->setText(QString());
    }
}

void JurvanAlertedToastView::setAttributedOrTitle(const QVariant &title, const QVariant &text, const QVariant &detail)
{
    setLine(m_titleLabel, title, false);
    setLine(m_textLabel, text, true);
    setLine(m_detailTextLabel, detail, false);
    setNeedsLayout();
}

qreal JurvanAlertedToastView::textsHeightWithConstrainedWidth(qreal width) const
{
    qreal height = 0;
    bool first = true;
    for (pf::Label *label : labels()) {
        if (!label->text().isEmpty()) {
            const QSizeF size = label->sizeThatFits(QSizeF(width, std::numeric_limits<double>::max()));
            height += PointRounding::up(size.height()) + (first ? 0 : kLineGap);
        }
        first = false;
    }
    return height;
}

QSizeF JurvanAlertedToastView::sizeThatFits(const QSizeF &) const
{
    qreal natural = 0;
    for (pf::Label *label : labels())
        natural = std::max(natural, PointRounding::up(label->sizeThatFits(QSizeF(0, 0)).width()));
    const qreal width = std::clamp(natural, kMinWidth, kMaxWidth);
    const qreal block = textsHeightWithConstrainedWidth(width - 2 * kHorizontalInset);
    return QSizeF(width, 2 * kVerticalInset + std::max(block, kMinBlockHeight));
}

void JurvanAlertedToastView::layoutSubviews()
{
    const QRectF area = bounds().adjusted(kHorizontalInset, kVerticalInset, -kHorizontalInset, -kVerticalInset);
    const qreal block = textsHeightWithConstrainedWidth(area.width());
    m_contentView->setFrame(QRectF(kHorizontalInset, (bounds().height() - block) / 2, area.width(), block));
    const QSizeF room = m_contentView->bounds().size();
    qreal y = 0;
    bool first = true;
    for (pf::Label *label : labels()) {
        if (label->text().isEmpty()) {
            label->setFrame(QRectF());
        } else {
            const QSizeF size = PointRounding::up(label->sizeThatFits(room));
            const qreal top = first ? y : y + kLineGap;
            label->setFrame(QRectF((room.width() - size.width()) / 2, top, size.width(), size.height()));
            y = top + size.height();
        }
        first = false;
    }
}
