#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shop/JurvanShopCellDelegate.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>

class JurvanImageView;
class JurvanShop;

// The card of a shop in shop lists: the shop's picture at the left, its title, memo and opening
// hours beside it, how often buyers phoned under them, and the call button at the right when the
// shop's owner has a phone number. The card draws its own bottom line. Its height comes from the
// shop alone (heightForForm), so lists measure rows without a card. As a row cell of the
// declarative tables it shows the row's shop and reports to a screen that is its delegate kind.
class JurvanFormShopCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    // The accessory the card shows when the shop can be phoned.
    static constexpr int PhoneAccessory = 4;
    // The style of the user homes' cards.
    static constexpr qint64 UserHomeStyle = 4;
    static constexpr qreal kImageSide = 60;
    static constexpr qreal kMargin = 10;
    static constexpr qreal kAccessoryWidth = 44;
    static inline const QString PhoneImageName = QStringLiteral("icon_formShop_phone.png");

    // "拨打%d次" of the shop's recorded calls; empty without a count.
    static QString callCountText(const JurvanShop &shop);
    static bool showsPhone(const JurvanShop &shop);
    // Frames of the card's parts for the shop at the card's width.
    struct Frames {
        QRectF image;
        QRectF title;
        QRectF memo;
        QRectF hours;
        QRectF calls;
        QRectF accessory;
        qreal height = 0;
    };
    static Frames framesFor(const JurvanShop &shop, qreal width);
    static qreal heightForForm(const JurvanShop &shop, qreal width);

    JurvanFormShopCell(qint64 style, const QString &reuseIdentifier);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    // Fills the card only for another shop object than the one shown: a changed shop comes as a
    // new object.
    void setForm(const std::shared_ptr<JurvanShop> &form);

    JurvanShopCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanShopCellDelegate *delegate) { m_delegate = delegate; }
    JurvanSeparator *separator() const { return m_separator; }

    pf::Label *titleLabel() const { return m_title; }
    pf::Label *memoLabel() const { return m_memo; }
    pf::Label *hoursLabel() const { return m_hours; }
    pf::Label *callsLabel() const { return m_calls; }
    // Hidden when the shop has no phone.
    pf::Button *phoneButton() const { return m_phone; }

    // JurvanRowCell: the row's attachment is the shop.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void phoneTapped();

    std::shared_ptr<JurvanShop> m_form;
    pf::DelegatePointer<JurvanShopCellDelegate> m_delegate;
    QPointer<JurvanImageView> m_image;
    QPointer<pf::Label> m_title;
    QPointer<pf::Label> m_memo;
    QPointer<pf::Label> m_hours;
    QPointer<pf::Label> m_calls;
    QPointer<pf::Button> m_phone;
    QPointer<JurvanSeparator> m_separator;
};
