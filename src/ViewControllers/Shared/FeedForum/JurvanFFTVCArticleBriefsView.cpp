/*
 * Shows a post's author, time and comment count on one line and reports taps on its two ends.
 * setArticle fills the labels and asks for a layout; layoutSubviews then places everything from
 * the right edge inwards and records the two tap rectangles. Those rectangles drive both
 * pointInside, which lets other touches through, and tapAt, which picks the delegate call. They
 * are empty until the first layout, so no touch is taken before it.
 */
#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsView.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsViewDelegate.h"
#include "ViewControllers/Shared/FeedForum/UILabelJurvanFFTVCArticleBriefsView.h"

namespace {

constexpr qreal kAvatar = 13;
constexpr qreal kGap = 4;
constexpr qreal kIconWidth = 12;
constexpr qreal kIconHeight = 10;
constexpr qreal kTimeRightGap = 15;
constexpr int kAdministratorCategory = 4;

pf::Label *smallLabel(pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setTextColor(skinColor(SkinPalette::b));
    label->setFont(pf::Font::system(JurvanFFTVCArticleBriefsView::kFontSize));
    return label;
}

qreal textWidth(const pf::Label *label)
{
    // Rounded up so that a fraction of a point does not cut the text short.
    return FeedGeometry::ceilPoint(NSStringMySizeWithFont::mySizeWithFont(label->text(), label->font()).width());
}

QString authorName(const JurvanArticle &article)
{
    // The category is tested first, so a post of category 4 shows "管理员" even when it has a named
    // creator. After that come the creator's name, the source's name and the same fixed word. Only
    // null names are passed over; an empty one is accepted and gives the label no width.
    if (article.cat == kAdministratorCategory)
        return QStringLiteral("管理员");
    if (article.creator && !article.creator->userName.isNull())
        return article.creator->userName;
    if (article.source && !article.source->name.isNull())
        return article.source->name;
    return QStringLiteral("管理员");
}

} // namespace

JurvanFFTVCArticleBriefsView::JurvanFFTVCArticleBriefsView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_ringView(new pf::View(this)),
      m_imageView(new pf::ImageView(m_ringView)),
      m_textLabel(smallLabel(this)),
      m_detailTextLabel(smallLabel(this)),
      m_commentCountLabel(smallLabel(this)),
      m_commentIconImageView(new pf::ImageView(
          UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_comment_feedForum")), this))
{
    setClipsToBounds(true);
    m_ringView->setBackgroundColor(skinColor(SkinPalette::k));
    m_detailTextLabel->setTextAlignment(pf::TextAlignment::Right);
    // When the time is too long for its share, its start is cut and its end stays readable.
    m_detailTextLabel->setLineBreakMode(pf::LineBreakMode::TruncateHead);
    auto *tap = new pf::TapGestureRecognizer(this);
    // The recogniser is a child of this view, so the captured pointer stays valid as long as the
    // recogniser lives.
    tap->addAction([this](pf::GestureRecognizer *recognizer) {
        if (recognizer->state() == pf::GestureRecognizer::Recognized)
            tapAt(recognizer->locationInView(this));
    });
    addGestureRecognizer(tap);
}

void JurvanFFTVCArticleBriefsView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // Equality is by content as well as by pointer. On a match the view keeps the record it
    // already had and reads the count from the one passed in. Two nulls also match and change
    // nothing.
    if (article == m_article || (article && m_article && *article == *m_article)) {
        // Pages change a post's count on the very record the list holds.
        if (article)
            showCommentsCount(*article);
        return;
    }
    m_article = article;
    // A null post clears the stored record and leaves the labels as they are; the next post is
    // then filled in completely.
    if (!article)
        return;
    const QString avatar = article->creator ? article->creator->userAvatar : QString();
    // Only a creator supplies an avatar; a post known by its source alone gets the theme's icon.
    if (!avatar.isEmpty())
        FeedImageLoading::load(m_imageView, ImageURLs::imageURLWithUserAvatar(avatar), QSizeF(kAvatar, kAvatar));
    else
        m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")));
    m_textLabel->setText(authorName(*article));
    // The later of the update and article times is the one shown.
    const QDateTime later = qMax(article->updateTime, article->articleTime);
    m_detailTextLabel->setText(UtilHelper::getArticleIntervalString(later.toSecsSinceEpoch()));
    UILabelJurvanFFTVCArticleBriefsView::setCommentsCountTextWithArticle(m_commentCountLabel, *article);
    setNeedsLayout();
}

void JurvanFFTVCArticleBriefsView::showCommentsCount(const JurvanArticle &article)
{
    const QString shown = m_commentCountLabel->text();
    UILabelJurvanFFTVCArticleBriefsView::setCommentsCountTextWithArticle(m_commentCountLabel, article);
    // The count's width decides where the icon, time and name go, so a changed text needs a new
    // layout and an unchanged one does not.
    if (m_commentCountLabel->text() != shown)
        setNeedsLayout();
}

void JurvanFFTVCArticleBriefsView::setSearchResultArticle(const std::shared_ptr<JurvanArticle> &article)
{
    setArticle(article);
    // Asks for a layout even when setArticle found the same post and changed nothing.
    setNeedsLayout();
}

QSizeF JurvanFFTVCArticleBriefsView::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(size.width() > 0 ? size.width() : FeedScreenMetrics::screenWidth(), kHeight);
}

void JurvanFFTVCArticleBriefsView::layoutSubviews()
{
    const qreal w = bounds().width();
    const qreal h = bounds().height();
    const QRectF ring(0, 0, kAvatar, kAvatar);
    if (m_ringView->frame() != ring) {
        m_ringView->setFrame(ring);
        m_ringView->setCornerRadius(ring.width() / 2);
        m_ringView->setClipsToBounds(true);
        // Half a point of the ring shows around the picture: the ring is 13 across with radius
        // 6.5, the picture 12 with radius 6.
        m_imageView->setFrame(m_ringView->bounds().adjusted(0.5, 0.5, -0.5, -0.5));
        m_imageView->setCornerRadius(m_imageView->frame().width() / 2);
        m_imageView->setClipsToBounds(true);
    }
    const qreal count = textWidth(m_commentCountLabel);
    const QRectF countFrame(w - count, 0, count, h);
    // The icon's place depends on the count's frame and the height, so both are moved together.
    // Its left edge is 16 before the count, 12 for the icon and 4 for the gap.
    if (m_commentCountLabel->frame() != countFrame) {
        m_commentCountLabel->setFrame(countFrame);
        // Beside the count rather than inside it: a view here cannot draw outside itself.
        m_commentIconImageView->setFrame(QRectF(countFrame.x() - 16, (h - kIconHeight) / 2 + 1, kIconWidth, kIconHeight));
    }
    // The width that name and time share. For a view 300 wide and a count 20 wide it is 300 - 13 -
    // 4 - 20 - 4 - 12 - 15 = 232.
    const qreal free = w - kAvatar - kGap - count - kGap - kIconWidth - kTimeRightGap;
    qreal timeWidth = 0;
    if (!m_detailTextLabel->text().isEmpty()) {
        // The time is sized first and takes at most half. With 232 free, a time 50 wide keeps its
        // 50 and covers x 199 to 249, leaving the name up to 182 from x 17; a time 150 wide is
        // held to 116, and the name gets the other 116.
        timeWidth = qMin(free / 2, textWidth(m_detailTextLabel));
        FeedGeometry::setFrame(m_detailTextLabel,
                               QRectF(w - count - kGap - kIconWidth - kTimeRightGap - timeWidth, 0, timeWidth, h));
    } else {
        FeedGeometry::setFrame(m_detailTextLabel, QRectF());
    }
    qreal nameWidth = 0;
    if (!m_textLabel->text().isEmpty()) {
        nameWidth = qMin(textWidth(m_textLabel), free - timeWidth);
        FeedGeometry::setFrame(m_textLabel, QRectF(kAvatar + kGap, 0, nameWidth, h));
    } else {
        FeedGeometry::setFrame(m_textLabel, QRectF());
    }
    // Covers the avatar, the gap and the name as drawn, so a short name gives a small tap area.
    m_userAreaRect = QRectF(ring.x(), ring.y(), ring.width() + kGap + nameWidth, ring.height());
    // Begins at the icon's left edge, so the icon is part of the area: x 264 to 300 in the example
    // above.
    m_commentAreaRect = QRectF(w - count - 16, 0, count + 16, h);
}

bool JurvanFFTVCArticleBriefsView::pointInside(const QPointF &point) const
{
    return m_userAreaRect.contains(point) || m_commentAreaRect.contains(point);
}

void JurvanFFTVCArticleBriefsView::tapAt(const QPointF &point)
{
    if (!m_delegate)
        return;
    if (m_userAreaRect.contains(point))
        m_delegate->articleBriefsViewDidClickUserArea(this);
    else if (m_commentAreaRect.contains(point))
        m_delegate->articleBriefsViewDidClickCommentArea(this);
}
