/*
 * Shows a name at the left and a date's interval text at the right, each centred vertically.
 * Layout runs the base first, then splits its text area between the labels.
 */
#include "ViewControllers/Commerce/TimestampUserInfoCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

TimestampUserInfoCellView::TimestampUserInfoCellView(const QRectF &frame, QWidget *parent)
    : UserInfoCellView(frame, parent)
{
    setDefaultImageViewDimension(kAvatarSide);
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setTextColor(skinColor(SkinPalette::c));
    detailTextLabel()->setNumberOfLines(1);
}

void TimestampUserInfoCellView::setDate(const QDateTime &date)
{
    // The text is made once per call, so it does not move on with time until the date is set
    // again.
    detailTextLabel()->setText(UtilHelper::getArticleIntervalString(date));
    setNeedsLayout();
}

void TimestampUserInfoCellView::layoutSubviews()
{
    UserInfoCellView::layoutSubviews();
    const QRectF texts = textsRect();
    const qreal nameWidth = texts.width() * kNameShare;
    const QSizeF name = naturalSizeWithin(textLabel(), QSizeF(nameWidth, texts.height()));
    textLabel()->setFrame(QRectF(QPointF(texts.x(), centredTop(texts, name.height())), name));
    // The time gets the width the name's share leaves. In an area from 60 to 260, a 40-wide time
    // starts at 220.
    const QSizeF time = naturalSizeWithin(detailTextLabel(), QSizeF(texts.width() - nameWidth, texts.height()));
    detailTextLabel()->setFrame(QRectF(QPointF(texts.right() - time.width(), centredTop(texts, time.height())), time));
}
