#pragma once

#include <QList>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <functional>

// The pictures, each drawn in points into a painter already scaled to the pixels wanted.

// A still face of the emoticon set, in a 30 × 30 box.
struct Face
{
    QString name;
    std::function<void(QPainter &)> draw;
};
QList<Face> faces();

// An animated sticker, in a 60 × 60 box, at a phase of its loop from 0 up to 1.
struct Sticker
{
    QString name;
    std::function<void(QPainter &, qreal phase)> draw;
};
QList<Sticker> stickers();

// A still icon of the account screens: its resource name, its size in points and its drawing.
struct Icon
{
    QString name;
    QSizeF size;
    std::function<void(QPainter &)> draw;
};
// The form's field icons, the social vendors' signs and the mobile carriers' badges.
QList<Icon> accountIcons();

// The delete key of the emoticon pages, 30 × 30.
void drawDeleteKey(QPainter &painter);
// The drop-down sheet's arrow, 10 × 5, white.
void drawDropDownArrow(QPainter &painter);
// The text bar's border, 31 × 37, stretched from its middle point.
void drawCommentFieldBorder(QPainter &painter);
// The picked-images grid's add cell, 60 × 60.
void drawAddImageButton(QPainter &painter);
// The link pills of article bodies, 50 × 24, stretched between their 25-point left and 17-point
// right ends: a phone link and a web link.
void drawPhoneLinkPill(QPainter &painter);
void drawWebLinkPill(QPainter &painter);
// The tile of the old section header's patterned band, 4 × 4.
void drawSectionHeaderPattern(QPainter &painter);
// The first-run picture of the start-up, a whole 320 × 568 screen.
void drawLaunchSplash(QPainter &painter);
// The carousel's title shadow, 10 × 40, clear at the top to dark at the bottom (stretched).
void drawTitleShadow(QPainter &painter);
// The reply bar's toggles, 26 × 26: voice, emoticons and back to the keyboard.
void drawMicrophoneToggle(QPainter &painter);
void drawEmoticonToggle(QPainter &painter);
void drawKeyboardToggle(QPainter &painter);
// The comment uploader's buttons, 22 × 22: cancel and send again.
void drawCancelButton(QPainter &painter);
void drawResendButton(QPainter &painter);

// The feeds' pictures.
// The navigation bar's refresh and contribute buttons, 39 × 44, in the bar's button colour.
void drawFeedRefresh(QPainter &painter, const QColor &colour);
void drawFeedContribute(QPainter &painter, const QColor &colour);
// The play mark over a video's picture, 44 × 44.
void drawPlayVideo(QPainter &painter);
// The shadow around a card of the slide view, 328 × 408.
void drawCardShadow(QPainter &painter);
// The shading over the top of a card's picture, 320 × 100, and over its bottom, 320 × 220.
void drawMaskTop(QPainter &painter);
void drawMaskBottom(QPainter &painter);
// The turning picture of a running column search, 75 × 75.
void drawSearchRefresh(QPainter &painter);
// The clear button of a search history row, 44 × 44.
void drawCloseHistory(QPainter &painter);
// The comment icon of a forum row's author line, 12 × 10.
void drawCommentIcon(QPainter &painter);
// A coupon without a picture, 75 × 75.
void drawCouponNoPicture(QPainter &painter);
// The region list's failure picture, 75 × 75: a crossed-out map pin.
void drawNoData(QPainter &painter);
// A target of the share panel, in a 50 × 50 box.
struct ShareTarget
{
    QString name;
    std::function<void(QPainter &)> draw;
};
QList<ShareTarget> shareTargets();
// The paper clip over the compose screen's picture, 14.5 × 33.5.
void drawPaperClip(QPainter &painter);
// The frame round the chosen picture of the share strip, 7 × 41, stretched from (3, 20).
void drawSelectionFrame(QPainter &painter);
// The image article page: its top and bottom shades (320 × 71 and 320 × 200, stretched), and
// the white buttons over pictures: like and comment (20 × 20), share, save and more (25 × 25).
void drawImageArticleUpShadow(QPainter &painter);
void drawImageArticleDownShadow(QPainter &painter);
void drawWhiteLikeButton(QPainter &painter);
void drawWhiteCommentButton(QPainter &painter);
void drawSmallLikeButton(QPainter &painter, const QColor &color, bool filled);
void drawSmallCommentButton(QPainter &painter, const QColor &color);
void drawAlbumShareButton(QPainter &painter);
void drawAlbumSaveButton(QPainter &painter);
void drawAlbumMoreButton(QPainter &painter);
// The dot before a related item's title, 8 × 8.
void drawRelatedItemDot(QPainter &painter);
// The shade at the bottom of an issue's picture card, 320 × 110 (stretched).
void drawIssueCardShade(QPainter &painter);
