/*
 * Runs the round trip between a small picture thumbnail and a strip of candidates laid over the
 * text. A tap enlarges the thumbnail, swaps it for the strip and sets m_isSelectionViewShowed; a
 * pick stores the new id, fades the strip out and flies a copy of the picture back, after which
 * the thumbnail is shown again. The flag keeps setImageId from showing the thumbnail while the
 * strip is open. The animations finish later, so their completion handlers hold QPointers and
 * check them before touching a view. Text and count are passed on to the count strip when there is
 * one.
 */
#include "ViewControllers/Shared/Share/JVSDShareTextView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"
#include "ViewControllers/Shared/Share/JVSDShareTextCountView.h"

namespace {

const QRectF kThumbnailFrame(7, 7, 72, 72);
const QSizeF kClipSize(15, 34);

} // namespace

JVSDShareTextView::JVSDShareTextView(const QRectF &frame, int style, QWidget *parent)
    : JVSDFeedbackTextView(frame, style, parent)
{
    initSubviews();
}

void JVSDShareTextView::initSubviews()
{
    m_containerView = new pf::View(bounds());
    m_containerView->setBackgroundColor(Qt::transparent);
    m_containerView->setClipsToBounds(true);
    m_containerView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    insertSubview(m_containerView, 0);

    m_imageView = new JurvanImageView(kThumbnailFrame, QColor(0, 0, 255, 77));
    m_imageView->setImageViewContentMode(int(pf::ImageView::ContentMode::ScaleAspectFill));
    setImageViewBorderAndShadowDefault();
    m_imageView->setAlpha(0);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { openImageSelection(); });
    m_imageView->addGestureRecognizer(tap);
    m_containerView->addSubview(m_imageView);

    // Above the container, so the clip may stand over the thumbnail's top edge.
    m_clipImageView = new pf::ImageView;
    // Worked out from the thumbnail: its right edge is 79, so the clip starts at x = 79 - 15 - 5 =
    // 59 and spans y from -5 to 29, across the thumbnail's top at 7.
    m_clipImageView->setFrame(QRectF(QPointF(kThumbnailFrame.right() - kClipSize.width() - 5, -5), kClipSize));
    m_clipImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("share_image_clip.png")));
    m_clipImageView->setBackgroundColor(Qt::transparent);
    m_clipImageView->setAlpha(0);
    addSubview(m_clipImageView);

    // The text moves into the container beneath the thumbnail, so the thumbnail and later the
    // strip can cover it.
    if (pf::TextView *text = textView())
        m_containerView->insertSubviewBelow(text, m_imageView);
}

void JVSDShareTextView::removeImageViewBorderAndShadow()
{
    m_imageView->setShadowColor(Qt::transparent);
    m_imageView->setBorderColor(Qt::transparent);
}

void JVSDShareTextView::setImageViewBorderAndShadowDefault()
{
    m_imageView->setBorderColor(Qt::white);
    m_imageView->setBorderWidth(1);
    m_imageView->setShadowColor(Qt::black);
    m_imageView->setShadowOffset(QSizeF(-1, 1));
    m_imageView->setShadowOpacity(0.3);
    m_imageView->setShadowRadius(1);
}

void JVSDShareTextView::setThumbnailVisible(bool visible)
{
    m_imageView->setAlpha(visible ? 1 : 0);
    m_clipImageView->setAlpha(visible ? 1 : 0);
}

void JVSDShareTextView::setImageId(const QString &imageId)
{
    m_imageId = imageId;
    // A null id is stored but changes nothing on screen: the last picture and the text's frame
    // stay as they are.
    if (imageId.isNull())
        return;
    setImageViewBorderAndShadowDefault();
    m_imageView->displayImageId(imageId);
    if (!m_isSelectionViewShowed)
        setThumbnailVisible(true);
    if (pf::TextView *text = textView()) {
        const QRectF frame = text->frame();
        // The text is pinned 10 from the right edge: in a view 300 wide it starts at 300 - 10 -
        // 208 = 82, just past the thumbnail's right edge at 79.
        text->setFrame(QRectF(bounds().width() - 10 - kTextWidthBesideThumbnail, frame.y(), kTextWidthBesideThumbnail,
                              frame.height()));
    }
}

void JVSDShareTextView::setShareText(const QString &text)
{
    m_shareText = text;
    if (!text.isNull() && textCountView())
        textCountView()->setShareText(text);
}

void JVSDShareTextView::setTextCount(const QString &count)
{
    m_textCount = count;
    if (!count.isNull() && textCountView())
        textCountView()->setTextCount(count);
}

qsizetype JVSDShareTextView::indexOfImageId(const QString &imageId) const
{
    // indexOf gives -1 for an unknown id and qMax lifts it to 0, so a result of 0 means either the
    // first candidate or none.
    return qMax<qsizetype>(0, imageId.isNull() ? 0 : m_imageIds.indexOf(imageId));
}

QString JVSDShareTextView::imageIdOfIndex(qsizetype index) const
{
    return m_imageIds.value(index);
}

bool JVSDShareTextView::isImageView(pf::View *view) const
{
    return m_imageView && view && (view == m_imageView || m_imageView->isAncestorOf(view));
}

// m_textCount stays the limit and only the count strip gets the remainder: with a limit of 140 and
// 20 units typed it shows 120, with 150 typed it shows -10. A limit that is not a number counts as
// 0.
void JVSDShareTextView::textViewDidChange(pf::TextView *view)
{
    JVSDFeedbackTextView::textViewDidChange(view);
    // Counted in UTF-16 units, as the server counts.
    if (textCountView())
        textCountView()->setTextCount(QString::number(m_textCount.toLongLong() - view->text().size()));
}

void JVSDShareTextView::openImageSelection()
{
    removeImageViewBorderAndShadow();
    insertImageSelectionView();
    imageViewMovingDownAnimation();
}

void JVSDShareTextView::insertImageSelectionView()
{
    // The QPointer is null before the first opening and again once a closed strip is deleted, so
    // the strip is rebuilt with the current candidates; one that still exists is reused with the
    // pictures it has.
    if (!m_imageSelectionView) {
        m_imageSelectionView = new JurvanShareImageScrollView(bounds());
        m_imageSelectionView->setBackgroundColor(QColor(255, 255, 255, 204));
        m_imageSelectionView->setDelegate(this);
        m_imageSelectionView->setAlpha(0);
        m_containerView->insertSubviewBelow(m_imageSelectionView, m_imageView);
        QList<JurvanShareImageScrollView::Picture> pictures;
        for (const QString &id : std::as_const(m_imageIds))
            pictures << id;
        m_imageSelectionView->setImages(pictures);
    }
    m_imageSelectionView->setSelectedImage(m_imageId);
    if (const qsizetype index = indexOfImageId(m_imageId); index > 0)
        m_imageSelectionView->setScrollToIndex(index, false);
}

void JVSDShareTextView::imageViewMovingDownAnimation()
{
    m_clipImageView->setAlpha(0);
    QPointer<JVSDShareTextView> guard(this);
    // The scale applies before the translation here, so 11 and 16.5 are not multiplied; the 72 by
    // 72 thumbnail grows to about 109 by 140.
    pf::ViewAnimation::animate(
        kOpenSeconds, [this] { m_imageView->setTransform(QTransform().translate(11, 16.5).scale(1.52, 1.94)); },
        [guard](bool) {
            if (!guard)
                return;
            guard->m_imageView->setAlpha(0);
            guard->m_imageView->setTransform(QTransform());
            if (guard->m_imageSelectionView) {
                guard->m_containerView->insertSubviewBelow(guard->m_imageView, guard->m_imageSelectionView);
                guard->m_imageSelectionView->setAlpha(1);
            }
            guard->m_isSelectionViewShowed = true;
        });
}

void JVSDShareTextView::shareImageScrollViewDidSelectImageAtIndex(JurvanShareImageScrollView *, qsizetype index)
{
    // The order matters: the id is set while the flag is still up, so the thumbnail stays hidden,
    // and the copy is taken while the strip still has its selected item.
    setImageId(imageIdOfIndex(index));
    pf::View *picked = insertSelectedImageCellView();
    imageSelectionViewRemoveAnimation();
    selectedCellViewMovingAnimationWithView(picked);
}

pf::View *JVSDShareTextView::insertSelectedImageCellView()
{
    // A copy of the picked picture flies: the strip's own item belongs to the strip, which goes.
    if (!m_imageSelectionView || !m_imageSelectionView->selectedItem())
        return nullptr;
    auto *picked = new pf::ImageView;
    picked->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    picked->setClipsToBounds(true);
    picked->setImage(m_imageSelectionView->selectedUIImage());
    picked->setFrame(m_imageSelectionView->convertRectTo(m_imageSelectionView->rectForSelectedImage(), m_containerView));
    m_containerView->addSubview(picked);
    return picked;
}

void JVSDShareTextView::imageSelectionViewRemoveAnimation()
{
    QPointer<JurvanShareImageScrollView> strip = m_imageSelectionView;
    if (!strip)
        return;
    QPointer<JVSDShareTextView> guard(this);
    pf::ViewAnimation::animate(kCloseSeconds, [strip] { strip->setAlpha(0); }, [guard, strip](bool) {
        if (strip) {
            strip->removeFromSuperview();
            strip->deleteLater();
        }
        if (guard)
            guard->m_isSelectionViewShowed = false;
    });
}

// A null cell is allowed: nothing flies, but the completion still shows the thumbnail if it has a
// picture. resetTextView relies on this.
void JVSDShareTextView::selectedCellViewMovingAnimationWithView(pf::View *cell)
{
    QPointer<pf::View> flying(cell);
    QPointer<JVSDShareTextView> guard(this);
    pf::ViewAnimation::animate(
        kOpenSeconds,
        [flying] {
            if (!flying)
                return;
            // The scale brings a picture of about 111 by 138 down to roughly 72 by 72, the
            // thumbnail's size.
            flying->setTransform(QTransform::fromScale(0.65, 0.52));
            flying->setCenter(kThumbnailFrame.center());
        },
        [guard, flying](bool) {
            if (guard && !guard->m_imageView->imageId().isEmpty())
                guard->setThumbnailVisible(true);
            if (flying) {
                flying->removeFromSuperview();
                flying->deleteLater();
            }
        });
}

void JVSDShareTextView::resetTextView()
{
    if (pf::TextView *text = textView(); text && text->isFirstResponder())
        text->resignFirstResponder();
    imageSelectionViewRemoveAnimation();
    selectedCellViewMovingAnimationWithView(nullptr);
}
