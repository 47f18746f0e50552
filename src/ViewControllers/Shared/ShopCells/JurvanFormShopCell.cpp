/*
 * Fills the shop card from one shop and sets a coupon mark, a member mark or both before its
 * title. setForm writes the labels, picture, accessory and call count once and asks for a layout;
 * layoutSubviews then lets the base class place everything and moves the title aside for the mark.
 * The static helpers work from a shop or a string alone, so a list can size a row without building
 * a cell.
 */
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"

#include <QPainter>

namespace {

constexpr qreal kMarkSide = 17;
constexpr qreal kSecondMarkX = 20;
constexpr qreal kDoubleIconWidth = 37;
constexpr qreal kIconScale = 2;
constexpr qint64 kMostCallsShown = 9999;

} // namespace

JurvanFormShopCell::JurvanFormShopCell(quint32 style, QWidget *parent)
    : JurvanShopCell(style, parent), m_leftIndicator(new pf::ImageView)
{
    contentView()->addSubview(m_leftIndicator);
}

QString JurvanFormShopCell::timesStringWithTimes(const QString &times)
{
    // Text that is no number, or one too large for 64 bits, gives 0 and ends as the empty string:
    // " 12 " counts as 12, "abc" as 0.
    const qint64 count = times.trimmed().toLongLong();
    if (count < 1)
        return QString();
    if (count > kMostCallsShown)
        return QStringLiteral("拨打9999+次");
    return QStringLiteral("拨打%1次").arg(count);
}

bool JurvanFormShopCell::showsPhone(const JurvanShop &shop)
{
    return shop.owner && !shop.owner->tel.isEmpty();
}

pf::Image JurvanFormShopCell::doubleIconImage()
{
    static const pf::Image both = [] {
        // 74 × 34 pixels for 37 × 17 points; the painter is scaled by the same factor, so the
        // marks below are placed in points.
        QImage bitmap(QSize(int(kDoubleIconWidth * kIconScale), int(kMarkSide * kIconScale)),
                      QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the 3 points between the marks (17 to 20) are
        // never drawn on.
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(kIconScale, kIconScale);
        UIImageThemes::imageWithCurrentThemeNamed(CouponIconName).draw(painter, QRectF(0, 0, kMarkSide, kMarkSide));
        UIImageThemes::imageWithCurrentThemeNamed(MemberIconName)
            .draw(painter, QRectF(kSecondMarkX, 0, kMarkSide, kMarkSide));
        painter.end();
        return pf::Image(bitmap, kIconScale);
    }();
    return both;
}

pf::Image JurvanFormShopCell::leftIndicatorImageWithForm(const JurvanShop &shop)
{
    const bool coupons = shop.couponNumber >= 1;
    if (coupons && shop.memberFunctionOpened)
        return doubleIconImage();
    if (coupons)
        return UIImageThemes::imageWithCurrentThemeNamed(CouponIconName);
    if (shop.memberFunctionOpened)
        return UIImageThemes::imageWithCurrentThemeNamed(MemberIconName);
    return pf::Image();
}

qreal JurvanFormShopCell::heightForForm(const JurvanShop &shop, qreal width)
{
    // The accessory has to be chosen as in setForm: the phone narrows the memo, which can turn one
    // line into two and the row from 80 into 90 points.
    return briefHeight(shop.memo, width, showsPhone(shop) ? AccessoryPhone : AccessoryNone);
}

void JurvanFormShopCell::setForm(const std::shared_ptr<JurvanShop> &form)
{
    if (!form || form == m_form)
        return;
    m_form = form;
    textLabel()->setText(form->title);
    if (detailTextLabel())
        detailTextLabel()->setText(form->memo);
    if (subDetailTextLabel())
        subDetailTextLabel()->setText(form->shopHours());
    m_leftIndicator->setImage(leftIndicatorImageWithForm(*form));
    setImageIdOrDraftImage(form->imageId);
    // Comes before the caption, because the first call creates the accessory button and its label.
    setAccessoryType(showsPhone(*form) ? AccessoryPhone : AccessoryNone);
    accessoryTextLabel()->setText(timesStringWithTimes(form->times));
    setNeedsLayout();
}

void JurvanFormShopCell::layoutSubviews()
{
    // The base class resets the title to its full width on each pass, so the shift below does not
    // add up over repeated layouts.
    JurvanShopCell::layoutSubviews();
    const pf::Image icon = m_leftIndicator->image();
    if (icon.isNull()) {
        if (m_leftIndicator->frame() != QRectF())
            m_leftIndicator->setFrame(QRectF());
        return;
    }
    const QSizeF size = icon.size();
    const QRectF title = textLabel()->frame();
    const QRectF iconFrame(title.x(), title.y() + (title.height() - size.height()) / 2, size.width(), size.height());
    if (m_leftIndicator->frame() != iconFrame)
        m_leftIndicator->setFrame(iconFrame);
    if (!textLabel()->text().isEmpty()) {
        // The title gives up on the left what the mark takes, so its right edge stays: at x 70 and
        // 200 wide, the 37-point double mark moves it to x 109 with 161 left.
        const qreal shift = size.width() + kIndicatorTitleGap;
        textLabel()->setFrame(QRectF(iconFrame.right() + kIndicatorTitleGap, title.y(), title.width() - shift,
                                     title.height()));
    }
}
