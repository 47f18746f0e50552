/*
 * Configures the inherited image and text labels once in the constructor, then places them on each
 * layout pass, replacing the frames the base class has just set.
 */
#include "ViewControllers/Registration/UserBindedUserInfoCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

UserBindedUserInfoCellView::UserBindedUserInfoCellView(const QRectF &frame, QWidget *parent)
    : UserInfoCellView(frame, parent)
{
    setContentInsets(QMarginsF(10, 10, 10, 8));
    setImageViewRightGap(5);
    setDefaultImageViewDimension(kAvatarSide);
    topSeparator()->setHidden(false);
    bottomSeparator()->setHidden(false);
    textLabel()->setTextAlignment(pf::TextAlignment::Center);
    textLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    textLabel()->setFont(pf::Font::system(14));
}

// Ignores the offered size: the width comes from the screen, not from the flow view that holds the
// cell.
QSizeF UserBindedUserInfoCellView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), 101);
}

void UserBindedUserInfoCellView::layoutSubviews()
{
    UserInfoCellView::layoutSubviews();
    const QRectF content = contentRect();
    // The avatar and its gap take 60 + 5 = 65 points. If only the insets shrink the 101-point
    // cell, the content is 101 - 10 - 8 = 83 high, leaving 18 for the name.
    const qreal band = kAvatarSide + imageViewRightGap();
    imageView()->setFrame(QRectF(content.x() + PointRounding::nearest((content.width() - kAvatarSide) / 2), content.y(),
                                 kAvatarSide, kAvatarSide));
    imageView()->setCornerRadius(kAvatarSide / 2);
    textLabel()->setFrame(QRectF(content.x(), content.y() + band, content.width(), content.height() - band));
}
