/*
 * Draws one tile of an image feed: the article's cover fills the cell, and a half-transparent band
 * along the bottom carries the title, the heat figure and the picture count. Setting an article
 * fills the texts, decides which figures are hidden, starts the cover load and requests a layout.
 * The layout pass then measures those texts and sizes the band around them, so content has to be
 * set before frames can be right. A long press deletes nothing here; it posts a notification that
 * carries the article.
 */
#include "ViewControllers/Feed/ImageFlowCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <limits>

namespace {

constexpr qreal kFontSize = 12;
constexpr qreal kRowHeight = 14;

pf::Label *bandLabel(pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(pf::Font::system(kFontSize));
    label->setTextColor(skinColor(SkinPalette::c));
    return label;
}

// Measures the label's current text in a 14 point row with practically unlimited width, so the
// text must be set before this is called.
QSizeF measured(const pf::Label *label)
{
    return NSStringMySizeWithFont::mySizeWithFont(label->text(), label->font(),
                                                  QSizeF(std::numeric_limits<qreal>::max(), kRowHeight));
}

} // namespace

// The title, heat and count views take the band as their parent, so the band must be declared
// before them in the class, and their frames are relative to the band rather than to the cell.
ImageFlowCell::ImageFlowCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent),
      m_imageView(new pf::ImageView(contentView())),
      m_titleBgView(new pf::View(contentView())),
      m_titleLabel(new RLBAttributedLabel(m_titleBgView)),
      m_articleHotImageView(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_heat.png")),
                                              m_titleBgView)),
      m_articleHotLabel(bandLabel(m_titleBgView)),
      m_imageCountLabel(bandLabel(m_titleBgView))
{
    setClipsToBounds(true);
    // Aspect fill lets the picture extend past the view's edges, hence the clipping on the next
    // line.
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_titleBgView->setBackgroundColor(QColor(0, 0, 0, 128));
    m_titleLabel->setFont(pf::Font::system(kFontSize));
    m_titleLabel->setLineSpacing(3);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setTextColor(Qt::white);
    m_articleHotImageView->setFrame(QRectF(10, 0, 9, 8));
    auto *press = new pf::LongPressGestureRecognizer(this);
    press->addAction([this](pf::GestureRecognizer *recognizer) { longPressed(recognizer); });
    contentView()->addGestureRecognizer(press);
    contentView()->setUserInteractionEnabled(true);
}

void ImageFlowCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // Compares pointers, not contents: passing the same object again keeps the running image load
    // and the texts as they are.
    if (article == m_article)
        return;
    m_article = article;
    const QString imageId = article ? article->imageId : QString();
    const QUrl url = imageId.isEmpty() ? QUrl() : ImageURLs::imageURLWithImageId(imageId, qint32(kCoverRequestWidth), 0);
    // Ends the load of the previous article first, so its cover cannot turn up late in a reused
    // cell.
    m_imageView->cancelImageLoad();
    // Decoded for the tile's width; its height follows the picture.
    FeedImageLoading::load(m_imageView, url, QSizeF(FeedGeometry::wholePart((FeedScreenMetrics::screenWidth() - 15) * 0.5), 0),
                           false);
    m_titleLabel->setText(article ? article->title : QString());
    // Heat is comments plus likes: 3 comments and 4 likes show 7, while a sum of 0 hides both icon
    // and number.
    const qint64 heat = article ? article->commentsCount + article->likesCount : 0;
    m_articleHotImageView->setHidden(heat == 0);
    m_articleHotLabel->setHidden(heat == 0);
    m_articleHotLabel->setText(heat == 0 ? QString() : QString::number(heat));
    // A missing article or a missing id array counts as 0 pictures, which hides the label.
    const qsizetype pictures = article && article->postImageIdsArray ? article->postImageIdsArray->size() : 0;
    m_imageCountLabel->setHidden(pictures < 1);
    m_imageCountLabel->setText(pictures < 1 ? QString() : QStringLiteral("%1图").arg(pictures));
    setNeedsLayout();
}

void ImageFlowCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const qreal w = bounds().width();
    const qreal h = bounds().height();
    m_imageView->setFrame(QRectF(0, 0, w, h));
    const QSizeF title = m_titleLabel->sizeThatFits(QSizeF(w - 20, 30));
    m_titleLabel->setFrame(QRectF(10, 5, title.width(), title.height()));
    // Top of the figures row inside the band, just below the title, which starts at 5.
    const qreal y = FeedGeometry::wholePart(5 + title.height());
    if (m_article && m_article->commentsCount + m_article->likesCount != 0) {
        m_articleHotImageView->setFrame(QRectF(10, y + 8, 9, 8));
        const QSizeF hot = measured(m_articleHotLabel);
        m_articleHotLabel->setFrame(QRectF(23, y + 11 - hot.height() / 2, hot.width(), hot.height()));
    }
    if (!m_imageCountLabel->isHidden()) {
        const QSizeF count = measured(m_imageCountLabel);
        m_imageCountLabel->setFrame(QRectF(w - 10 - count.width(), y + 11 - count.height() / 2, count.width(), count.height()));
    }
    // With a title 30 high the band is 56 high, so in a tile of height 200 it starts at 144. The
    // figures row is always counted in, even when both figures are hidden.
    const qreal band = FeedGeometry::wholePart(title.height() + 5 + 5 + 11 + 5);
    m_titleBgView->setFrame(QRectF(0, h - band, w, band));
}

void ImageFlowCell::longPressed(pf::GestureRecognizer *recognizer)
{
    // A press passes through several states; reacting only to its beginning posts once per press.
    if (recognizer->state() != pf::GestureRecognizer::State::Began)
        return;
    // The article travels as a pf::CodingPtr, the type a receiver has to read; a cell without an
    // article posts an invalid QVariant.
    pf::NotificationCenter::defaultCenter().post(FeedsViewController::DeleteNotification,
                                                 m_article ? QVariant::fromValue(pf::CodingPtr(m_article)) : QVariant());
}
