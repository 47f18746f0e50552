/*
 * Shows a comment's text, its pictures in a column and the comment it quotes, one under the other.
 * setComment fills the child views and notes the picture ids; the pictures themselves are
 * requested by the next layoutSubviews. Child views are kept and reused when another comment is
 * set, with the surplus hidden. sizeThatFits and layoutSubviews add up the same heights and gaps
 * and must change together, or the last part would be cut off or leave a blank strip.
 */
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentView.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "ViewControllers/Forum/ForumDetail/RepliedCommentView.h"

#include <QPointer>

#include <cmath>
#include <limits>

namespace {

constexpr qreal kGapUnderText = 10;
constexpr qreal kGapBetweenPictures = 5;
constexpr qreal kQuoteGap = 10;
constexpr qreal kMaxPictureRatio = 2;
// The body sits 70 points in from the screen's edges in a floor.
constexpr qreal kScreenInset = 70;
constexpr quint32 kTextColor = 0x111111;

RLBEmojiLabel *makeBodyLabel(pf::View *parent)
{
    // Only a starting width; layoutSubviews sets the label's real frame.
    auto *label = new RLBEmojiLabel(QRectF(0, 0, pf::Screen::main().applicationFrame().width() - kScreenInset, 0),
                                    parent);
    label->setFont(pf::Font::system(15));
    label->setTextColor(pf::HexColor::fromRgb(kTextColor));
    label->setNumberOfLines(0);
    label->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    label->setLineSpacing(5);
    label->setEmojiGap(3);
    label->setEmojiWidth(15);
    label->setEmojiHeight(15);
    label->setEmoticons({QStringLiteral("0")});
    label->setBackgroundColor(Qt::transparent);
    return label;
}

void loadPicture(pf::ImageView *view, const QString &imageId)
{
    // The border marks the place of a picture that has not arrived. It goes on success only, so a
    // failed load keeps it.
    view->setBorderWidth(1);
    view->setBorderColor(skinColor(SkinPalette::k));
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(imageId, qint32(ImageCommentContentView::kPictureWidth), 0);
    request.options = pf::ImageLoader::Option::RetryFailed;
    // The load may end after the view is deleted; the QPointer is null by then and the completion
    // does nothing.
    QPointer<pf::ImageView> guarded(view);
    request.completion = [guarded](const pf::ImageLoadResult &result) {
        if (guarded && result.succeeded()) {
            guarded->setBorderWidth(0);
            guarded->setBorderColor(Qt::transparent);
        }
    };
    view->loadImage(request);
}

} // namespace

ImageCommentContentView::ImageCommentContentView(QWidget *parent) : pf::View(parent) {}

qreal ImageCommentContentView::pictureHeight(const QString &imageId)
{
    // The size is read from the id's second and third dot-separated parts. "a.300.450.jpg" has
    // ratio 1.5 and gives one and a half times kPictureWidth; "a.100.500.jpg" has ratio 5 and is
    // held to twice the width. Fewer than four parts, or parts that are no positive numbers, give
    // a square.
    const QStringList parts = imageId.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return kPictureWidth;
    const qint64 width = parts.at(1).toLongLong();
    const qint64 height = parts.at(2).toLongLong();
    if (width <= 0 || height <= 0)
        return kPictureWidth;
    const qreal ratio = qreal(height) / qreal(width);
    return std::ceil(ratio < kMaxPictureRatio ? kPictureWidth * ratio : kPictureWidth * kMaxPictureRatio);
}

void ImageCommentContentView::setComment(const JurvanAudioComment &comment)
{
    showText(comment.commentText);
    showPictures(comment.images.value_or(QStringList()));
    RepliedCommentView::showQuoteOf(comment, m_referenceView, this);
    setNeedsLayout();
}

void ImageCommentContentView::setReferencedToCommentWithUserName(const JurvanAudioComment &comment)
{
    RepliedCommentView::useShopStyle(comment, m_referenceView);
}

void ImageCommentContentView::showText(const QString &text)
{
    // The label is created with the first text that is not empty. Empty text only hides it, so the
    // old text stays inside, and showsText keeps it out of measuring and layout.
    if (text.isEmpty()) {
        if (m_contentView)
            m_contentView->setHidden(true);
        return;
    }
    if (!m_contentView)
        m_contentView = makeBodyLabel(this);
    m_contentView->setHidden(false);
    m_contentView->setText(text);
}

void ImageCommentContentView::showPictures(const QStringList &imageIds)
{
    m_shownImages = int(imageIds.size());
    m_pictureHeights.clear();
    for (int i = 0; i < m_shownImages; ++i) {
        pf::ImageView *view = pictureViewAt(i);
        view->setHidden(false);
        // A reused view may still be loading the previous comment's picture, which must not appear
        // under the new one.
        view->cancelImageLoad();
        view->setImage({});
        // This height belongs to kPictureWidth; measuring and layout scale it to the width they
        // are given.
        view->setFrame(QRectF(0, 0, kPictureWidth, pictureHeight(imageIds.at(i))));
        m_pictureHeights.append(view->frame().height());
    }
    // After a comment with three pictures, one with a single picture empties and hides the views
    // at 1 and 2 but keeps them for later.
    for (int i = m_shownImages; i < m_imageViews.size(); ++i) {
        m_imageViews.at(i)->cancelImageLoad();
        m_imageViews.at(i)->setImage({});
        m_imageViews.at(i)->setHidden(true);
    }
    // Replacing the whole list also drops ids of an earlier comment that was never laid out.
    m_unloadedImages = imageIds;
}

pf::ImageView *ImageCommentContentView::pictureViewAt(int index)
{
    // The caller counts up from 0, so a missing index equals the list's size and the appended view
    // lands exactly there.
    if (index < m_imageViews.size())
        return m_imageViews.at(index);
    auto *view = new pf::ImageView(this);
    view->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // Aspect fill can draw beyond the frame, as with a picture whose height was capped, so the
    // excess is clipped.
    view->setClipsToBounds(true);
    view->setTag(kPictureTagBase + index);
    view->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(view);
    // The index can be captured for good because a view never changes its place in m_imageViews.
    tap->addAction([this, index](pf::GestureRecognizer *) { imageViewTapped(kPictureTagBase + index); });
    view->addGestureRecognizer(tap);
    m_imageViews.append(view);
    return view;
}

// Pictures load once laid out, at the size shown; a view only measured loads none.
void ImageCommentContentView::loadPictures()
{
    // showPictures has already made a view for each id, so one index serves both lists.
    for (int i = 0; i < m_unloadedImages.size(); ++i)
        loadPicture(m_imageViews.at(i), m_unloadedImages.at(i));
    // Emptied so that further layouts of the same comment do not request the pictures again.
    m_unloadedImages.clear();
}

void ImageCommentContentView::imageViewTapped(int tag)
{
    // The tag base added in pictureViewAt is taken off again, so the delegate gets the picture's
    // index from 0. Without a delegate the tap does nothing.
    if (ImageCommentContentViewDelegate *delegate = m_delegate.get())
        delegate->textImageContentViewDidTapImageAtIndex(this, tag - kPictureTagBase);
}

bool ImageCommentContentView::showsText() const
{
    return m_contentView && !m_contentView->isHidden();
}

qreal ImageCommentContentView::gapAbovePicture(int index, bool afterText)
{
    // Three pictures under text have gaps of 10, 5 and 5; without text the first gap is 0.
    if (index > 0)
        return kGapBetweenPictures;
    return afterText ? kGapUnderText : 0;
}

QSizeF ImageCommentContentView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width();
    qreal height = 0;
    // The unlimited height lets the text take all its lines at this width.
    if (showsText())
        height += std::ceil(m_contentView->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())).height());
    // At half of kPictureWidth a picture takes half its stored height, which keeps its shape.
    for (int i = 0; i < m_shownImages; ++i)
        height += gapAbovePicture(i, showsText()) + width * m_pictureHeights.at(i) / kPictureWidth;
    if (RepliedCommentView::isShown(m_referenceView))
        height += std::ceil(m_referenceView->sizeThatFits(QSizeF(width, 0)).height()) + kQuoteGap;
    return {width, height};
}

void ImageCommentContentView::layoutSubviews()
{
    const qreal width = bounds().width();
    qreal bottom = 0;
    if (showsText()) {
        const QSizeF text = m_contentView->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max()));
        m_contentView->setFrame(QRectF(0, 0, width, std::ceil(text.height())));
        bottom = m_contentView->frame().bottom();
    }
    for (int i = 0; i < m_shownImages; ++i) {
        const qreal top = bottom + gapAbovePicture(i, showsText());
        m_imageViews.at(i)->setFrame(QRectF(0, top, width, width * m_pictureHeights.at(i) / kPictureWidth));
        bottom = m_imageViews.at(i)->frame().bottom();
    }
    // Needed after the frames are set; the list is empty on later passes unless setComment filled
    // it again.
    loadPictures();
    if (RepliedCommentView::isShown(m_referenceView)) {
        const QSizeF quote = m_referenceView->sizeThatFits(QSizeF(width, 0));
        // The quote keeps the size it asked for, and its gap applies even with no text or picture
        // above, as in sizeThatFits.
        m_referenceView->setFrame(QRectF(QPointF(0, bottom + kQuoteGap), quote));
    }
}
