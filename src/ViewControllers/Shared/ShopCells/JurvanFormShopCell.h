#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/Image.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanShop;

// The shop row of the shop lists and of another user's home, on the shop card (the lists use
// the Brief style): title, memo and opening hours, the shop's picture, coupon and member marks
// before the title, and the phone accessory with the calls made so far when the owner has a
// number. It shows what the shop held when it was set: a changed shop comes as a new object.
class JurvanFormShopCell : public JurvanShopCell
{
    Q_OBJECT

public:
    static inline const QString CouponIconName = QStringLiteral("icon_coupon_shop");
    static inline const QString MemberIconName = QStringLiteral("icon_member_shop");
    static constexpr qreal kIndicatorTitleGap = 2;

    explicit JurvanFormShopCell(quint32 style, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    // Ignored for no shop and for the shop object already shown.
    void setForm(const std::shared_ptr<JurvanShop> &form);
    pf::ImageView *textLabelLeftIndicatorImageView() const { return m_leftIndicator; }

    // No mark, the coupon mark, the member mark, or both side by side (doubleIconImage).
    static pf::Image leftIndicatorImageWithForm(const JurvanShop &shop);
    // 37 × 17 points: the coupon mark, then the member mark 20 points further; drawn once.
    static pf::Image doubleIconImage();
    // "拨打%d次" for 1 to 9999 calls, "拨打9999+次" above, empty below 1 (also for no number).
    static QString timesStringWithTimes(const QString &times);
    static bool showsPhone(const JurvanShop &shop);
    // The Brief row's height from the shop alone.
    static qreal heightForForm(const JurvanShop &shop, qreal width);

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanShop> m_form;
    QPointer<pf::ImageView> m_leftIndicator;
};
