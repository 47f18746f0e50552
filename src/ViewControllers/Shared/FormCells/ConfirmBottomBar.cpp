/*
 * Shows an order's price beside a confirm button, with an optional item count and an optional
 * strip about invitations above them. Each setter writes its texts and then calls fitToContent,
 * which resizes the bar through sizeThatFits and asks for a new layout. Whether the strip is
 * showing is shared state: showsShareStrip feeds both the height and contentArea, so measuring and
 * layout agree on where the main part begins. setAmount and setTotal write the same price label,
 * so the later call wins.
 */
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"

#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kInsetTop = 7.5;
constexpr qreal kInsetBottom = 7.5;
constexpr qreal kInsetLeft = 19;
constexpr qreal kInsetRight = 10;
constexpr qreal kShrinkScale = 0.7;
constexpr qreal kSeparatorHeight = 0.5;
const QColor kOrange(249, 135, 0);
const QColor kStatGrey(0xBC, 0xBC, 0xBC);

QVariantMap runOf(const QFont &font, const QColor &color)
{
    return {{AttributedText::FontAttribute, font}, {AttributedText::ForegroundColorAttribute, color}};
}

QSizeF ceilSize(const QSizeF &size)
{
    return QSizeF(std::ceil(size.width()), std::ceil(size.height()));
}

} // namespace

// The short form leaves out the invitation strip and keeps the item count.
ConfirmBottomBar::ConfirmBottomBar(const QString &buttonTitle, const QObject *target, pf::Control::Action action,
                                   QWidget *parent)
    : ConfirmBottomBar(buttonTitle, false, true, target, std::move(action), parent)
{
}

ConfirmBottomBar::ConfirmBottomBar(const QString &buttonTitle, bool showShareStatLabel, bool showAmountLabel,
                                   const QObject *target, pf::Control::Action action, QWidget *parent)
    : pf::View(parent),
      m_contentView(new pf::View(this)),
      m_priceLabel(new RLBAttributedLabel(this)),
      m_button(new pf::Button(this)),
      m_topSeparator(new JurvanSeparator(QRectF(), this))
{
    setClipsToBounds(true);
    // This view is only a white backdrop: the labels and the button are its siblings, not its
    // children. Qt stacks later siblings on top, so it has to be created before them or it would
    // cover them.
    m_contentView->setBackgroundColor(Qt::white);
    // The optional parts are created only on request, and the methods below test their pointers
    // before use.
    if (showAmountLabel) {
        m_amountLabel = new pf::Label(this);
        m_amountLabel->setBackgroundColor(Qt::transparent);
        m_amountLabel->setTextColor(skinColor(SkinPalette::b));
        m_amountLabel->setFont(pf::Font::system(12));
        m_amountLabel->setAdjustsFontSizeToFitWidth(true);
        m_amountLabel->setMinimumScaleFactor(kShrinkScale);
    }
    m_priceLabel->setBackgroundColor(Qt::transparent);
    m_priceLabel->setTextColor(skinColor(SkinPalette::a));
    m_priceLabel->setFont(pf::Font::boldSystem(15));
    m_priceLabel->setAdjustsFontSizeToFitWidth(true);
    m_priceLabel->setMinimumScaleFactor(kShrinkScale);
    m_button->setBackgroundColor(kOrange);
    m_button->titleLabel()->setFont(pf::Font::system(12));
    m_button->setTitleColor(Qt::white);
    m_button->setTitle(buttonTitle);
    m_button->setClipsToBounds(true);
    m_button->addTarget(target, pf::Control::TouchUpInside, std::move(action));
    if (showShareStatLabel) {
        // The strip and its label are created together, so a test of either pointer covers both.
        // The strip stays hidden until setInviteCount has something to show.
        m_shareLabelContainer = new pf::View(this);
        m_shareLabelContainer->setBackgroundColor(QColor(0xF4, 0xEF, 0xE7));
        m_shareLabelContainer->setHidden(true);
        m_shareStatLabel = new RLBAttributedLabel(m_shareLabelContainer);
        m_shareStatLabel->setBackgroundColor(Qt::transparent);
        m_shareStatLabel->setTextColor(kStatGrey);
        m_shareStatLabel->setFont(pf::Font::system(10));
    }
}

AttributedText ConfirmBottomBar::attributedPrice(Money price)
{
    AttributedText text(QStringLiteral("总计: "), runOf(pf::Font::system(15), skinColor(SkinPalette::a)));
    text.append(JVSDUtilities::currencyStringWithPrice(price.toDouble(), 2), runOf(pf::Font::boldSystem(15), kOrange));
    return text;
}

void ConfirmBottomBar::setAmount(qint32 count, Money price)
{
    // Without an amount label the count is dropped and only the price is shown.
    if (m_amountLabel)
        m_amountLabel->setText(QStringLiteral("%1件商品").arg(count));
    m_priceLabel->setAttributedText(attributedPrice(price));
    fitToContent();
}

void ConfirmBottomBar::setTotal(Money total, Money discount)
{
    const QVariantMap label = runOf(pf::Font::system(14), skinColor(SkinPalette::a));
    const QVariantMap value = runOf(pf::Font::system(14), kOrange);
    AttributedText text(QStringLiteral("共计 "), label);
    text.append(total.toText(), value);
    // A zero or negative discount leaves the price label with the total alone.
    if (discount > Money()) {
        text.append(QStringLiteral(" 优惠 "), label);
        text.append(discount.toText(), value);
    }
    m_priceLabel->setAttributedText(text);
    m_priceLabel->setHidden(false);
    fitToContent();
}

void ConfirmBottomBar::setInviteCount(qint32 count, Money inviteDiscount)
{
    // Returns only when both are zero, and leaves the strip as it was; a count of 0 with a
    // discount still gets written.
    if (count == 0 && inviteDiscount.isZero())
        return;
    if (m_shareStatLabel) {
        const QVariantMap grey = runOf(pf::Font::system(10), kStatGrey);
        const QVariantMap orange = runOf(pf::Font::system(10), kOrange);
        AttributedText text(QStringLiteral("累计邀请"), grey);
        text.append(QString::number(count), orange);
        text.append(QStringLiteral("人购买，团购结束后您本次拼团订单预计将返"), grey);
        text.append(JVSDUtilities::currencyStringWithPrice(inviteDiscount.toDouble()), orange);
        m_shareStatLabel->setAttributedText(text);
        m_shareLabelContainer->setHidden(false);
    }
    // Must follow the unhiding above, since the fitted height includes the strip only once it is
    // showing.
    fitToContent();
}

bool ConfirmBottomBar::showsShareStrip() const
{
    return m_shareLabelContainer && !m_shareLabelContainer->isHidden();
}

QSizeF ConfirmBottomBar::sizeThatFits(const QSizeF &size) const
{
    const QSizeF unlimited(0, 0);
    qreal content = std::ceil(m_priceLabel->sizeThatFits(unlimited).height());
    if (m_amountLabel)
        content += std::ceil(m_amountLabel->sizeThatFits(unlimited).height());
    // Text under 30 points high gets the minimum height; from there on the insets are added, so 30
    // gives 45 and 34 gives 49. Each label's height is rounded up before the sum.
    qreal height = content < 30 ? MinimumHeight : content + kInsetTop + kInsetBottom;
    if (showsShareStrip())
        height += ShareStripHeight;
    // A width of zero or less means the application frame's width.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    return QSizeF(width, height);
}

void ConfirmBottomBar::fitToContent()
{
    // Passing a zero width means every refit sets the bar back to the application frame's width;
    // only its top left corner is kept.
    setFrame(QRectF(frame().topLeft(), sizeThatFits(QSizeF(0, 0))));
    setNeedsLayout();
}

QRectF ConfirmBottomBar::contentArea() const
{
    QRectF area = bounds();
    if (showsShareStrip())
        area.setTop(area.top() + ShareStripHeight);
    return area;
}

void ConfirmBottomBar::layoutSubviews()
{
    const QRectF area = contentArea();
    if (m_shareLabelContainer) {
        // The strip gets its frame before its label is measured, because the measurement uses the
        // strip's bounds.
        m_shareLabelContainer->setFrame(QRectF(0, 0, bounds().width(), ShareStripHeight));
        const QSizeF stat = ceilSize(m_shareStatLabel->sizeThatFits(m_shareLabelContainer->bounds().size()));
        m_shareStatLabel->setFrame(QRectF(QPointF((bounds().width() - stat.width()) / 2,
                                                  (ShareStripHeight - stat.height()) / 2),
                                          stat));
    }
    m_contentView->setFrame(area);
    // In an area 320 wide and 45 high this leaves x from 19 to 310 and y from 7.5 to 37.5.
    const QRectF inner = area.adjusted(kInsetLeft, kInsetTop, -kInsetRight, -kInsetBottom);
    const qreal buttonY = std::round(inner.top() + (inner.height() - ButtonHeight) / 2);
    m_button->setFrame(QRectF(inner.right() - ButtonWidth, buttonY, ButtonWidth, ButtonHeight));
    m_button->setCornerRadius(ButtonHeight / 2);
    // What is left of the button belongs to the labels; the lower limit of 0 stops a very narrow
    // bar from giving a negative width.
    const QRectF rest(inner.left(), inner.top(), std::max<qreal>(0, inner.width() - ButtonWidth), inner.height());
    auto fitted = [&rest](const QSizeF &text) {
        // Text wider than the space is cut to that width, and the labels then shrink their font,
        // down to 0.7 of its size.
        return QSizeF(std::min(std::ceil(text.width()), rest.width()), std::ceil(text.height()));
    };
    const QSizeF price = fitted(m_priceLabel->sizeThatFits(QSizeF(0, 0)));
    // With an amount label the count sits at the top and the price at the bottom; alone, the price
    // is centred. For a space from 7.5 to 37.5 and a price 18 high, its top is at 19.5 in the
    // first case and 13.5 in the second.
    if (m_amountLabel) {
        m_amountLabel->setFrame(QRectF(rest.topLeft(), fitted(m_amountLabel->sizeThatFits(QSizeF(0, 0)))));
        m_priceLabel->setFrame(QRectF(QPointF(rest.left(), rest.bottom() - price.height()), price));
    } else {
        m_priceLabel->setFrame(QRectF(QPointF(rest.left(), rest.top() + (rest.height() - price.height()) / 2), price));
    }
    // The hairline follows the main area, so it lies under the strip when that is showing and at
    // the bar's top otherwise.
    m_topSeparator->setFrame(QRectF(0, area.top(), bounds().width(), kSeparatorHeight));
}
