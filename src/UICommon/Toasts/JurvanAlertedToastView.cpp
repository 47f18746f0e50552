#include "UICommon/Toasts/JurvanAlertedToastView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastViewWrapperView.h"

#include <limits>

namespace {

constexpr qreal kVerticalInset = 22;
constexpr qreal kHorizontalInset = 10;
constexpr qreal kMinBlockHeight = 69;

// The label's own looks, which an attributed text keeps where it sets none.
RLBAttributedLabel *newLine(pf::View *parent, const QFont &font, const QColor &color)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setNumberOfLines(0);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

RLBAttributedLabel *newCommonLine(pf::View *parent)
{
    return newLine(parent, pf::Font::system(14), JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
}

} // namespace

JurvanAlertedToastView::JurvanAlertedToastView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_contentView(new JurvanToastViewWrapperView(this)),
      m_titleLabel(newCommonLine(m_contentView)),
      m_textLabel(newLine(m_contentView, pf::Font::boldSystem(18), MarkedColor)),
      m_detailTextLabel(newCommonLine(m_contentView))
{
    setBackgroundColor(CardColor);
    setCornerRadius(5);
    setClipsToBounds(true);
}

void JurvanAlertedToastView::setLine(RLBAttributedLabel *label, const QVariant &value, bool marked)
{
    if (value.metaType() == QMetaType::fromType<QString>()) {
        const QVariantMap looks = marked ? JurvanToast::markedAttributesWithColor()
                                         : JurvanToast::commonAttributesWithColor();
        label->setText(AttributedText(value.toString(), looks));
    } else if (value.metaType() == QMetaType::fromType<AttributedText>()) {
        label->setText(value.value<AttributedText>());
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
    for (RLBAttributedLabel *label : labels()) {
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
    for (RLBAttributedLabel *label : labels())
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
    for (RLBAttributedLabel *label : labels()) {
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
