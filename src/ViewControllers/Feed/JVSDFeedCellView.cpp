/*
 * Lays out one feed card: a title picture and, in a container view, the title, abstract or note,
 * source and like badge. Layout numbers 1 to 6 select the arrangement, and placing takes two
 * passes. setCellLayout gives every part a provisional frame, then setTitleImage fills in the
 * texts, measures them and moves each part to follow the one above it. The second pass reads the
 * layout, the note and the frames of the first, so setCellLayout, setClipAble and setNoteInfo
 * belong before setTitleImage.
 */
#include "ViewControllers/Feed/JVSDFeedCellView.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "UICommon/Articles/JVSDLikeStatusView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/Feed/FeedHelper.h"
#include "ViewControllers/Feed/FeedTextCut.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <limits>

namespace {

const QString FeedTopMaskImageName = QStringLiteral("background_feed_mask_top.png");
const QString FeedBottomMaskImageName = QStringLiteral("background_feed_mask.png");
// Stands for no limit when a text is measured for its natural width.
constexpr qreal kUnlimited = std::numeric_limits<float>::max();
constexpr qreal kBadgeWidth = 36;

qreal tall(qreal tallValue, qreal otherValue)
{
    return FeedScreenMetrics::isTallScreen() ? tallValue : otherValue;
}

qreal r(qreal value)
{
    return FeedGeometry::roundPoint(value);
}

// Measures the label's present text in its present font, so both must be set before the call.
qreal oneLineHeight(const pf::Label *label)
{
    return NSStringMySizeWithFont::mySizeWithFont(label->text(), label->font()).height();
}

// Height of the label's text wrapped to the width, with the limit as the greatest height offered
// to the measurement.
qreal fittingHeight(const pf::Label *label, qreal width, qreal limit)
{
    return NSStringMySizeWithFont::mySizeWithFont(label->text(), label->font(), QSizeF(width, limit)).height();
}

pf::Label *makeLabel(pf::View *parent)
{
    auto *label = new pf::Label(QRectF(), parent);
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(pf::TextAlignment::Left);
    return label;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list. The
// container must therefore be declared before the labels, the line and the badge, which take it as
// their parent.
JVSDFeedCellView::JVSDFeedCellView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_titleImageView(new JurvanImageView(QRectF(), this)),
      m_containerView(new pf::View(QRectF(), this)),
      m_abstractLabel(makeLabel(m_containerView)),
      m_introLine(new pf::View(QRectF(-15, -5, 3, 10), m_containerView)),
      m_titleLabel(makeLabel(m_containerView)),
      m_sourceLabel(makeLabel(m_containerView)),
      m_likeStatusView(new JVSDLikeStatusView(QRectF(), m_containerView))
{
    m_containerView->setBackgroundColor(Qt::transparent);
    m_abstractLabel->setClipsToBounds(false);
    m_abstractLabel->setAutoresizesSubviews(true);
    m_abstractLabel->setNumberOfLines(0);
    m_abstractLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_abstractLabel->setTextColor(skinColor(QStringLiteral("FeedImageCardContent")));
    m_abstractLabel->setFont(pf::Font::system(14));
    m_introLine->setBackgroundColor(skinColor(QStringLiteral("FeedImageCardContentLineBackground")));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_titleLabel->setTextColor(skinColor(QStringLiteral("FeedImageCardTitle")));
    m_sourceLabel->setNumberOfLines(1);
    m_sourceLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_sourceLabel->setTextColor(skinColor(QStringLiteral("FeedImageCardTime")));
    m_sourceLabel->setFont(pf::Font::system(14));
    // A starting count; placeLikeBadge replaces it or hides the badge once the texts are set.
    m_likeStatusView->setLikeCount(QStringLiteral("99+"));

    auto *press = new pf::LongPressGestureRecognizer(this);
    press->addAction([this](pf::GestureRecognizer *recognizer) { longPressed(recognizer); });
    addGestureRecognizer(press);
    setUserInteractionEnabled(true);
}

// Layouts 1 to 3 are small cards and 4 to 6 fill a page, so 3 gives smallCardHeight and 4 gives
// pageHeight. Any other number gives 0.
double JVSDFeedCellView::heightForCellLayout(int layout)
{
    if (layout >= 1 && layout <= 3)
        return FeedScreenMetrics::smallCardHeight();
    if (layout >= 4 && layout <= 6)
        return FeedScreenMetrics::pageHeight();
    return 0;
}

QString JVSDFeedCellView::shownAbstract(const QString &abstract)
{
    return FeedTextCut::cutWithEllipsis(abstract, kAbstractCutLength, kAbstractCutLength - 1);
}

// Layout.

void JVSDFeedCellView::setCellLayout(int layout, const QSizeF &imageSize, double imageRatio)
{
    // Stored before laying out, because the picture height of layout 5 is computed from these two
    // values.
    m_imageSize = imageSize;
    m_imageRatio = imageRatio;
    // An unchanged layout needs new frames for the new picture size but can keep its masks; a
    // changed one goes through the overload that also swaps them.
    if (layout == m_cellLayout)
        layoutSubviewsWithLayout(layout);
    else
        setCellLayout(layout);
}

void JVSDFeedCellView::setCellLayout(int layout)
{
    // The masks are made or removed before the frames are set, since layoutPicture places
    // whichever masks exist at that moment.
    m_cellLayout = layout;
    if (layout == 4 || layout == 5)
        setUpMasks(layout);
    else
        removeMasks();
    layoutSubviewsWithLayout(layout);
}

namespace {

// The top mask turned upside down at scale 1: every card of the layout shows the same one, so
// its bitmap is made once per top mask, not copied for each card.
pf::Image flippedMask(const pf::Image &top)
{
    // Shared by all cards and changed without a lock, so calls must stay on one thread. The cache
    // key tells when the top mask is a different bitmap, as after a change of theme, and the copy
    // is then made anew.
    static pf::Image flipped;
    static qint64 flippedFrom = 0;
    if (top.bitmap().cacheKey() != flippedFrom) {
        flipped = pf::Image(top.bitmap(), 1, pf::Image::Orientation::Down);
        flippedFrom = top.bitmap().cacheKey();
    }
    return flipped;
}

} // namespace

// Asks for the same two names that setUpMasks uses. The lower mask of layout 5 needs no request of
// its own, being turned from the top one.
void JVSDFeedCellView::prefetchMasks()
{
    UIImageThemes::prefetchImageNamed(FeedTopMaskImageName);
    UIImageThemes::prefetchImageNamed(FeedBottomMaskImageName);
}

void JVSDFeedCellView::setUpMasks(int layout)
{
    if (!m_topMaskView) {
        const pf::Image top = UIImageThemes::imageWithCurrentThemeNamed(FeedTopMaskImageName);
        m_topMaskView = new pf::ImageView(top);
        m_topMaskView->setFrame(QRectF(QPointF(), top.size()));
        // Directly above the picture means still below the container, which was added after the
        // picture, so the masks shade the picture and not the texts.
        insertSubviewAbove(m_topMaskView, m_titleImageView);
    }
    // One bottom mask at a time: a card that changes between the two picture layouts swaps it.
    delete m_bottomMaskView.data();
    pf::Image bottom;
    // Layout 4 has a bottom bitmap of its own, while layout 5 reuses the top mask upside down.
    if (layout == 4) {
        bottom = UIImageThemes::imageWithCurrentThemeNamed(FeedBottomMaskImageName);
    } else {
        bottom = flippedMask(UIImageThemes::imageWithCurrentThemeNamed(FeedTopMaskImageName));
    }
    m_bottomMaskView = new pf::ImageView(bottom);
    // The image's size is provisional: layoutPicture stretches the width to the card and keeps the
    // height.
    m_bottomMaskView->setFrame(QRectF(QPointF(), bottom.size()));
    insertSubviewAbove(m_bottomMaskView, m_titleImageView);
}

// layoutPicture and placeContainer test these pointers before they move a mask, so both must read
// as null after the deletion. Calling this without masks is harmless, as deleting null does
// nothing.
void JVSDFeedCellView::removeMasks()
{
    delete m_topMaskView.data();
    delete m_bottomMaskView.data();
}

// The first pass, with frames that do not depend on the texts. The title comes before the source
// line, which hangs below it, and the badge comes last because it needs the container's width and
// the source line's top.
void JVSDFeedCellView::layoutSubviewsWithLayout(int layout)
{
    const bool compact = m_clipAble;
    layoutPicture(layout, compact);
    layoutTitle(layout, compact);
    const qreal gap = compact ? 8 : 10;
    const qreal titleBottom = m_titleLabel->frame().bottom();
    if (layout == 5) {
        const qreal page = FeedScreenMetrics::pageHeight();
        const qreal picture = FeedHelper::scaleImageSize(m_imageSize, m_imageRatio, 5).height();
        // Below the title come the gap, 16 for the source line and 15 more. With the title ending
        // at 44 and a gap of 10, the top is 85. On a page of 460 with a picture of 200 that leaves
        // 460 - 200 - 85 - 15 = 160; with a picture of 350 it leaves 10, less than a line of 16,
        // and the height becomes 0.
        const qreal top = titleBottom + gap + 16 + 15;
        const qreal room = page - r(picture) - top - 15;
        FeedGeometry::setFrame(m_abstractLabel, QRectF(38, top, bounds().width() - 76, room > 16 ? room : 0));
    }
    // Provisional place and width: placeSourceLine later moves the line below the abstract, if one
    // is shown, and fits the width to the text.
    FeedGeometry::setFrame(m_sourceLabel, QRectF(15, titleBottom + gap, 73, 16));
    // The badge keeps its own height: a view draws only inside its bounds.
    FeedGeometry::setFrame(m_likeStatusView, QRectF(m_containerView->frame().width() - kBadgeWidth - 15,
                                                    m_sourceLabel->frame().y(), kBadgeWidth,
                                                    m_likeStatusView->frame().height()));
}

// Sets the picture, the container and any masks for the layout. An unknown number leaves all
// frames as they were.
void JVSDFeedCellView::layoutPicture(int layout, bool compact)
{
    const qreal w = bounds().width();
    const qreal page = FeedScreenMetrics::pageHeight();
    const qreal y0 = tall(11, 0);
    const qreal small = FeedScreenMetrics::smallCardHeight();
    switch (layout) {
    case 1:
    case 2:
        m_titleImageView->setHidden(true);
        FeedGeometry::setFrame(m_containerView, QRectF(0, y0, w, small));
        break;
    case 3: {
        m_titleImageView->setHidden(compact);
        if (!compact) {
            // The picture starts where the text container ends, at 248, and ends at 310, which
            // leaves a margin of 10 on a card 320 wide. A compact card hides it and gives the
            // whole width to the texts.
            FeedGeometry::setFrame(m_titleImageView, QRectF(248, tall(30, 19), 62, 62));
            m_titleImageView->setBorderWidth(1);
        }
        FeedGeometry::setFrame(m_containerView, QRectF(0, y0, compact ? w : 248, small));
        break;
    }
    case 4: {
        m_titleImageView->setHidden(false);
        FeedGeometry::setFrame(m_titleImageView, QRectF(0, 0, w, page));
        // Only a starting place over the lower part of the picture; placeContainer sets the final
        // one from the height of the texts.
        FeedGeometry::setFrame(m_containerView, QRectF(0, tall(393, 305), w, small));
        if (m_topMaskView)
            FeedGeometry::setFrame(m_topMaskView, QRectF(0, 0, w, m_topMaskView->frame().height()));
        if (m_bottomMaskView) {
            // The mask keeps its height and is aligned to the lower edge, so a mask of 100 on a
            // page of 460 starts at 360.
            const qreal mask = m_bottomMaskView->frame().height();
            FeedGeometry::setFrame(m_bottomMaskView, QRectF(0, page - mask, w, mask));
        }
        break;
    }
    case 5: {
        // The picture's height follows from its stored size and ratio, and the container and lower
        // mask are placed from it.
        const qreal picture = FeedHelper::scaleImageSize(m_imageSize, m_imageRatio, 5).height();
        m_titleImageView->setHidden(false);
        FeedGeometry::setFrame(m_titleImageView, QRectF(0, 0, w, picture));
        FeedGeometry::setFrame(m_containerView, QRectF(0, r(picture + 15), w, page - r(picture)));
        if (m_topMaskView)
            FeedGeometry::setFrame(m_topMaskView, QRectF(0, 0, w, m_topMaskView->frame().height()));
        if (m_bottomMaskView) {
            const qreal mask = m_bottomMaskView->frame().height();
            FeedGeometry::setFrame(m_bottomMaskView, QRectF(0, picture - mask, w, mask));
        }
        break;
    }
    case 6:
        m_titleImageView->setHidden(true);
        FeedGeometry::setFrame(m_containerView, QRectF(0, 0, w, page));
        break;
    default:
        break;
    }
}

// Sets fonts, line counts and first frames. The fonts matter beyond this pass, because
// setTitleImage measures the texts with them.
void JVSDFeedCellView::layoutTitle(int layout, bool compact)
{
    const qreal w = bounds().width();
    const qreal gap = compact ? 8 : 10;
    switch (layout) {
    case 1:
        m_titleLabel->setFont(pf::Font::system(18));
        FeedGeometry::setFrame(m_titleLabel, QRectF(15, 15, w - 30, 48));
        break;
    case 2:
    case 3: {
        // Beside the picture of layout 3 the title must fit the narrow container: 248 - 30 = 218.
        // A compact card has no picture and uses the card's width, with one smaller line placed
        // lower.
        const qreal width = layout == 3 && !compact ? 248 : w;
        m_titleLabel->setNumberOfLines(compact ? 1 : 2);
        m_titleLabel->setFont(pf::Font::system(compact ? 15 : 18));
        FeedGeometry::setFrame(m_titleLabel, QRectF(15, compact ? 49 : 15, width - 30, compact ? 17 : 44));
        m_sourceLabel->setFont(pf::Font::system(compact ? 12 : 14));
        break;
    }
    case 4:
        m_titleLabel->setNumberOfLines(2);
        m_titleLabel->setFont(pf::Font::system(25));
        FeedGeometry::setFrame(m_titleLabel, QRectF(15, 0, w - 30, 44));
        m_titleLabel->setTextColor(skinColor(QStringLiteral("FeedImageCardTitleImageFull")));
        // Height 0 because layout 4 shows no abstract; a note takes over this x and width and gets
        // its height in placeAbstract.
        FeedGeometry::setFrame(m_abstractLabel, QRectF(38, 0, w - 76, 0));
        m_abstractLabel->setTextColor(skinColor(QStringLiteral("FeedImageCardContentImageFull")));
        break;
    case 5:
        m_titleLabel->setNumberOfLines(2);
        m_titleLabel->setFont(pf::Font::system(20));
        FeedGeometry::setFrame(m_titleLabel, QRectF(15, 0, w - 30, 44));
        break;
    case 6:
        m_titleLabel->setNumberOfLines(6);
        m_titleLabel->setFont(pf::Font::system(30));
        FeedGeometry::setFrame(m_titleLabel, QRectF(15, 0, w - 30, 200));
        // With the title at its full 200 and a gap of 10 the abstract starts at 240, until
        // placeAbstract moves it up to the fitted title.
        FeedGeometry::setFrame(m_abstractLabel,
                               QRectF(38, m_titleLabel->frame().bottom() + gap + 30, w - 76, tall(110, 50)));
        break;
    default:
        break;
    }
}

// Texts.

void JVSDFeedCellView::setTitleImage(const QString &imageId, const QString &title, const QString &abstract,
                                     const QString &source, const QString &, const QString &likeCount)
{
    // The second pass, in which each step starts from the frame the step before has set: title,
    // abstract, source line, badge, container. Changing the order would place a part from a stale
    // frame. A null image id leaves the present picture alone.
    if (!imageId.isNull())
        m_titleImageView->displayImageId(imageId);
    const bool hasAbstract = !abstract.isEmpty();
    const bool noteMode = !m_note.isEmpty();
    const bool fullImage = m_cellLayout == 4;
    QString text;
    bool show = false;
    // A note takes the place of the abstract in every layout and is not cut to the abstract's
    // length. Without a note, layout 4 shows no text here and the others show the abstract if
    // there is one.
    if (noteMode) {
        text = m_note;
        show = true;
    } else if (!fullImage) {
        text = hasAbstract ? shownAbstract(abstract) : QString();
        show = hasAbstract;
    }
    // A note on a full picture needs room, so the title drops from 25 to 20. This must come before
    // the title is measured; the next layout pass restores 25.
    if (show && fullImage)
        m_titleLabel->setFont(pf::Font::system(20));
    m_titleLabel->setText(title);
    const QRectF titleFrame = m_titleLabel->frame();
    FeedGeometry::setFrame(m_titleLabel, QRectF(titleFrame.topLeft(), QSizeF(titleFrame.width(), fitTitleHeight(m_cellLayout))));

    if (show)
        placeAbstract(text, noteMode);
    m_sourceLabel->setText(source);
    placeSourceLine(show);
    placeLikeBadge(likeCount);
    placeContainer();
}

// No count or a count of 0 hides the badge. Otherwise its right edge sits 15 inside the container:
// in one 320 wide, a badge of 36 starts at 320 - 15 - 36 = 269.
void JVSDFeedCellView::placeLikeBadge(const QString &likeCount)
{
    if (likeCount.isNull() || likeCount == QStringLiteral("0")) {
        m_likeStatusView->setHidden(true);
        return;
    }
    m_likeStatusView->setLikeCount(likeCount);
    // Read after the count is set, so a size that changes with the count is taken into account.
    const QRectF badge = m_likeStatusView->frame();
    FeedGeometry::setFrame(m_likeStatusView, QRectF(r(m_containerView->frame().width() - 15 - badge.width()),
                                                    r(m_sourceLabel->frame().y() + 3), badge.width(), badge.height()));
    m_likeStatusView->setHidden(false);
}

// A title limited to one line gets that line's height without wrapping. Layouts 4 and 5 allow the
// label's own number of lines, the others up to 6: for a line of 24, linesCap is given 48 for two
// lines or 144 for six.
qreal JVSDFeedCellView::fitTitleHeight(int layout)
{
    const qreal line = oneLineHeight(m_titleLabel);
    if (m_titleLabel->numberOfLines() == 1)
        return line;
    const int lines = layout == 4 || layout == 5 ? m_titleLabel->numberOfLines() : 6;
    return fittingHeight(m_titleLabel, m_titleLabel->frame().width(),
                         FeedGeometry::linesCap(m_titleLabel->font(), lines, line * lines));
}

void JVSDFeedCellView::placeAbstract(const QString &text, bool noteMode)
{
    const int layout = m_cellLayout;
    const qreal titleBottom = m_titleLabel->frame().bottom();
    QRectF frame = m_abstractLabel->frame();
    // Moves the frame without resizing it. The gap below the title is 30 in layout 6, 10 in
    // layouts 4 and 5, and none in the small cards.
    frame.moveTop(titleBottom + (layout == 6 ? 30 : (layout == 4 || layout == 5 ? 10 : 0)));
    if (!noteMode) {
        // setLeft moves the left edge alone and so changes the width, which is why the width is
        // set after it. A note skips this and keeps the narrower column of the first pass, whose
        // indent leaves room for the bar at its left.
        frame.setLeft(15);
        frame.setWidth(bounds().width() - 30);
    }
    m_abstractLabel->setText(text);
    m_abstractLabel->setHidden(false);
    // Layout 6 offers all the page has left after the title, the gap of 30, the source line with
    // its gap of 15, and 20 to spare. With a page of 460, a title of 100 and a source line of 16
    // that is 279. The other layouts stop at three lines.
    const qreal limit = layout == 6 ? FeedScreenMetrics::pageHeight() - m_titleLabel->frame().height() - 30
            - m_sourceLabel->frame().height() - 15 - 20
                                    : FeedGeometry::linesCap(m_abstractLabel->font(), 3,
                                                             3 * FeedGeometry::ceilPoint(oneLineHeight(m_abstractLabel)));
    frame.setHeight(r(fittingHeight(m_abstractLabel, frame.width(), limit)));
    FeedGeometry::setFrame(m_abstractLabel, frame);
    // Views draw inside their parent only, so the bar left of the note is the label's sibling:
    // from 5 above the label to 5 below it.
    FeedGeometry::setFrame(m_introLine, QRectF(frame.x() - 15, frame.y() - 5, 3, frame.height() + 10));
    m_introLine->setHidden(!noteMode);
}

void JVSDFeedCellView::placeSourceLine(bool abstractShown)
{
    // Without an abstract placeAbstract did not run, so the label and the bar may still be showing
    // from an earlier use of the card.
    if (!abstractShown) {
        m_abstractLabel->setHidden(true);
        m_introLine->setHidden(true);
    }
    // The line follows the lowest text above it: 15 below the abstract, or 10 below the title, so
    // a title ending at 44 puts it at 54.
    const qreal top = abstractShown ? r(m_abstractLabel->frame().bottom() + 15) : r(m_titleLabel->frame().bottom() + 10);
    const QSizeF text = NSStringMySizeWithFont::mySizeWithFont(m_sourceLabel->text(), m_sourceLabel->font(),
                                                               QSizeF(kUnlimited, kUnlimited));
    const QRectF frame = m_sourceLabel->frame();
    FeedGeometry::setFrame(m_sourceLabel, QRectF(frame.x(), top, text.width(), frame.height()));
}

// The texts sit at the bottom of a full picture, else between the picture and the page bottom;
// texts that would run past the limit move up and shorten the picture.
void JVSDFeedCellView::placeContainer()
{
    const qreal page = FeedScreenMetrics::pageHeight();
    // The source line is the lowest text, so its bottom is the height of the whole block and
    // becomes the container's height.
    const qreal content = m_sourceLabel->frame().bottom();
    const QRectF picture = m_titleImageView->frame();
    const QRectF frame = m_containerView->frame();
    // On a full picture of 460, a block of 90 goes to 460 - 90 - 10 = 360. Otherwise the block is
    // centred in the space under the picture: with a picture ending at 200 and a block of 100 on a
    // page of 460, it goes to 200 + 160 / 2 = 280.
    const qreal y = m_cellLayout == 4 ? r(picture.height() - content - 10)
                                      : r(picture.bottom() + (page - picture.bottom() - content) * 0.5);
    const qreal limit = tall(478, 390);
    if (m_cellLayout != 4 && y + content >= limit) {
        // With the limit at 390, a page of 460, a picture ending at 300 and a block of 140, y is
        // 310 and the block would end at 450. It moves up by 60 to 250, and the picture is
        // shortened to 240, which keeps 10 between them.
        const qreal d = r(y + content - limit);
        FeedGeometry::setFrame(m_containerView, QRectF(frame.x(), y - d, frame.width(), content));
        FeedGeometry::setFrame(m_titleImageView, QRectF(picture.topLeft(), QSizeF(picture.width(), m_containerView->frame().y() - 10)));
        // The mask shades the picture's lower edge, so it has to follow when that edge moves up.
        if (m_bottomMaskView) {
            const QRectF mask = m_bottomMaskView->frame();
            FeedGeometry::setFrame(m_bottomMaskView, QRectF(mask.x(), m_titleImageView->frame().bottom() - mask.height(),
                                                            mask.width(), mask.height()));
        }
        return;
    }
    FeedGeometry::setFrame(m_containerView, QRectF(frame.x(), y, frame.width(), content));
}

void JVSDFeedCellView::setNoteInfo(const QString &, const QString &note)
{
    // Only stored; it shows with the next setTitleImage, and an empty note brings the abstract
    // back.
    m_note = note;
}

// Separators: a white line at the top of every card but the top one, a grey line at the bottom
// of every card but the bottom one.
void JVSDFeedCellView::setPosition(int position)
{
    m_position = position;
    if (position == Only) {
        delete m_separatorTop.data();
        delete m_separatorBottom.data();
        return;
    }
    const qreal w = bounds().width();
    // The null test keeps a card that is given a position again from getting a second line on top
    // of the first.
    if ((position == Between || position == Bottom) && !m_separatorTop) {
        m_separatorTop = new pf::View(QRectF(0, bounds().top(), w, 0.5), this);
        m_separatorTop->setBackgroundColor(Qt::white);
    } else if (position == Top) {
        delete m_separatorTop.data();
    }
    if (position == Bottom) {
        delete m_separatorBottom.data();
    } else if (!m_separatorBottom) {
        // Starts half a point above the lower edge so that the line lies inside the card: in a
        // card 115 high it covers 114.5 to 115.
        m_separatorBottom = new pf::View(QRectF(0, bounds().bottom() - 0.5, w, 0.5), this);
        m_separatorBottom->setBackgroundColor(QColor(181, 182, 181));
    }
}

void JVSDFeedCellView::setClipAble(bool clipAble)
{
    if (clipAble == m_clipAble)
        return;
    m_clipAble = clipAble;
    // This puts the provisional frames back and loses the fitted ones, so setTitleImage has to run
    // again afterwards.
    layoutSubviewsWithLayout(m_cellLayout);
}

void JVSDFeedCellView::addPlayVideoView()
{
    auto *mark = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_playvideo.png")),
                                   m_titleImageView);
    mark->setFrame(QRectF(QPointF(), mark->image().size()));
    // The centre is taken once from the picture's present bounds, so the picture needs its final
    // size first; placeContainer may still shorten it.
    mark->setCenter(m_titleImageView->bounds().center());
    mark->setTag(kPlayMarkTag);
}

void JVSDFeedCellView::prepareForReuse()
{
    for (int tag = 9901; tag <= 9904; ++tag) {
        // viewWithTag gives one view at a time, so the loop repeats until no view with the tag is
        // left.
        while (pf::View *marked = viewWithTag(tag))
            delete marked;
    }
    m_abstractLabel->setText(QString());
    // A note left here would put the next article's card into note mode and hide its abstract.
    m_note.clear();
    // Set directly, without laying out again; the frames stay compact until the next
    // setCellLayout.
    m_clipAble = false;
}

void JVSDFeedCellView::longPressed(pf::GestureRecognizer *recognizer)
{
    // A long press reports further states after it begins; acting on the first alone posts one
    // request per press.
    if (recognizer->state() != pf::GestureRecognizer::State::Began)
        return;
    // The card removes nothing itself but leaves that to the observers, who get its article, or an
    // empty value if it has none.
    pf::NotificationCenter::defaultCenter().post(FeedsViewController::DeleteNotification,
                                                 m_article ? QVariant::fromValue(pf::CodingPtr(m_article)) : QVariant());
}
