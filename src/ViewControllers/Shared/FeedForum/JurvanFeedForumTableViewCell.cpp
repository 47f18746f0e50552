/*
 * Builds the common parts of a forum row and holds the arithmetic for its height. Title on top,
 * optional thumbnail at the left, author row at the bottom and a hairline below them.
 * heightWithTitle predicts the height without a row, and layoutSubviews later places the views in
 * the height the row was given; the two share titleHeight and the same width deductions, and must
 * be changed together.
 */
#include "ViewControllers/Shared/FeedForum/JurvanFeedForumTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsView.h"

#include <limits>

namespace {

constexpr qreal kTitleLift = 2.5;
constexpr qreal kThumbnailGap = 10;

bool hasPictures(quint64 count)
{
    // The largest qint64 value is treated like zero, as no pictures.
    return count != 0 && count != quint64(std::numeric_limits<qint64>::max());
}

} // namespace

JurvanFeedForumTableViewCell::JurvanFeedForumTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new pf::Label(contentView())),
      m_imageView(new pf::ImageView(QRectF(0, 0, kThumbnailSide, kThumbnailSide), contentView())),
      m_articleBriefsView(new JurvanFFTVCArticleBriefsView(QRectF(), contentView())),
      m_imagesCountLabel(new pf::Label(m_imageView)),
      m_separator(new pf::View(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(kTitleFontSize));
    // No limit on the number of lines here; the frame height from titleHeight bounds the text
    // instead.
    m_textLabel->setNumberOfLines(0);
    m_imageView->setBorderColor(skinColor(SkinPalette::k));
    m_imageView->setBorderWidth(0.5);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imagesCountLabel->setBackgroundColor(QColor(0, 0, 0, int(0.7 * 255)));
    m_imagesCountLabel->setTextColor(Qt::white);
    m_imagesCountLabel->setTextAlignment(pf::TextAlignment::Center);
    m_imagesCountLabel->setFont(pf::Font::system(11));
    // Hidden until a row sets a count. The label is a child of the thumbnail, so it also vanishes
    // with it.
    m_imagesCountLabel->setHidden(true);
    m_separator->setBackgroundColor(skinColor(SkinPalette::k));
}

qreal JurvanFeedForumTableViewCell::titleHeight(const QString &title, qreal width)
{
    if (title.isEmpty())
        return 0;
    // Must be the font the title label uses, or the measured height would not fit the drawn text.
    const QFont font = pf::Font::system(kTitleFontSize);
    const qreal cap = FeedGeometry::linesCap(font, 2, kTitleCap);
    return FeedGeometry::ceilPoint(NSStringMySizeWithFont::mySizeWithFont(title, font, QSizeF(width, cap)).height());
}

qreal JurvanFeedForumTableViewCell::heightWithTitle(const QString &title, qreal width, const QMarginsF &textInset,
                                                    JurvanFFTVCArticleBriefsView *briefs, quint64 imagesCount)
{
    // The title gets what is left between the insets, less the thumbnail and its gap when there
    // are pictures.
    qreal textWidth = width - textInset.left() - textInset.right();
    if (hasPictures(imagesCount))
        textWidth -= kThumbnailSide + kThumbnailGap;
    const qreal titleLines = titleHeight(title, textWidth);
    qreal briefsHeight = 0;
    if (briefs) {
        briefs->sizeToFit();
        briefsHeight = briefs->frame().height();
    }
    const qreal insets = textInset.top() + textInset.bottom();
    // With pictures the thumbnail sets the height and the title's own height does not count.
    if (hasPictures(imagesCount))
        return briefsHeight + insets + kThumbnailSide + 7;
    // The 4.5 gap is added only when there is both a title and an author row. A title 34 high with
    // insets of 10 above and below and an author row of 13 gives 13 + 20 + 34 + 4.5 = 71.5.
    return briefsHeight + insets + titleLines + (titleLines > 0 && briefsHeight > 0 ? 4.5 : 0);
}

void JurvanFeedForumTableViewCell::setTextInset(const QMarginsF &inset)
{
    m_textInset = inset;
    setNeedsLayout();
}

QRectF JurvanFeedForumTableViewCell::contentRect() const
{
    return contentView()->bounds().marginsRemoved(m_textInset);
}

void JurvanFeedForumTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF r = contentRect();
    FeedGeometry::setFrame(m_imageView, QRectF(r.x(), r.y(), kThumbnailSide, kThumbnailSide));
    if (!m_textLabel->text().isEmpty()) {
        // Goes by the thumbnail's hidden flag, not by a picture count, so whoever hides or shows
        // it must ask for a layout.
        const bool withImage = !m_imageView->isHidden();
        const qreal x = withImage ? r.x() + kThumbnailSide + kThumbnailGap : r.x();
        const qreal width = withImage ? r.width() - kThumbnailSide - kThumbnailGap : r.width();
        // Lifted 2.5 above the inner rectangle, and so above the thumbnail's top edge.
        FeedGeometry::setFrame(m_textLabel, QRectF(x, r.y() - kTitleLift, width, titleHeight(m_textLabel->text(), width)));
    } else {
        FeedGeometry::setFrame(m_textLabel, QRectF());
    }
    // A strip 15 high along the thumbnail's bottom, in the thumbnail's own coordinates, so it must
    // follow the thumbnail's frame.
    FeedGeometry::setFrame(m_imagesCountLabel, QRectF(0, m_imageView->frame().height() - 15, m_imageView->frame().width(), 15));
    if (m_articleBriefsView) {
        const QSizeF briefs = m_articleBriefsView->sizeThatFits(r.size());
        // Anchored to the bottom of the inner rectangle, so spare height falls between title and
        // author row.
        FeedGeometry::setFrame(m_articleBriefsView, QRectF(r.x(), r.bottom() - briefs.height(), r.width(), briefs.height()));
    }
    const QRectF content = contentView()->bounds();
    // Runs the full content width, whatever the inset.
    FeedGeometry::setFrame(m_separator, QRectF(0, content.height() - 0.5, content.width(), 0.5));
}
