/*
 * Shows a text above a strip of thumbnails and acts as the strip's data source and delegate
 * itself. The content setters fill the label, setImages fills m_data, and each of them asks for a
 * new layout. The strip reads m_data back when it builds cells and when a thumbnail is tapped.
 * sizeThatFits adds up the parts that are present, while layoutSubviews pins the text to the top
 * and the strip to the bottom, so the two must agree on gap, strip height and insets.
 */
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellViewLayout.h"

#include <QRandomGenerator>

#include <limits>

namespace {

constexpr qreal kStripHeight = ContentInfoCellViewLayout::kThumbnailSide;

// What shows behind a thumbnail until its picture arrives: a new blue-green shade each time.
QColor randomThumbnailBackground()
{
    auto *random = QRandomGenerator::global();
    // bounded(255) gives 0 to 254, and red stays 0.
    return QColor(0, int(random->bounded(255)), int(random->bounded(255)));
}

// Finds the picture by its tag, so a reused cell keeps its one image view instead of gaining
// another on each use. A new one is a child of the cell's content view.
pf::ImageView *thumbnailOf(pf::CollectionViewCell *cell)
{
    if (auto *found = qobject_cast<pf::ImageView *>(cell->contentView()->viewWithTag(ContentInfoCellView::kThumbnailTag)))
        return found;
    auto *thumbnail = new pf::ImageView(cell->contentView()->bounds(), cell->contentView());
    thumbnail->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    thumbnail->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    thumbnail->setClipsToBounds(true);
    thumbnail->setTag(ContentInfoCellView::kThumbnailTag);
    return thumbnail;
}

} // namespace

ContentInfoCellView::ContentInfoCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent),
      m_collectionView(new pf::CollectionView(QRectF(), std::make_unique<ContentInfoCellViewLayout>(), contentView()))
{
    // Must come before the strip's contentInset below, which copies these values once; insets
    // changed later do not reach that copy.
    setContentInsets(QMarginsF());
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    setBetweenTextLabelsGap(kTextToStripGap);
    textLabel()->setFont(pf::Font::system(14));
    textLabel()->setTextColor(skinColor(SkinPalette::b));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setContentInset(QMarginsF(contentInsets().left(), 0, contentInsets().right(), 0));
    // Stays off until setImages brings pictures.
    m_collectionView->setUserInteractionEnabled(false);
}

QVariantMap ContentInfoCellView::contentAttributes()
{
    ParagraphStyle paragraph;
    paragraph.lineSpacing = kTextLineSpacing;
    return {{AttributedText::ParagraphStyleAttribute, QVariant::fromValue(paragraph)}};
}

AttributedText ContentInfoCellView::attributedTextWithContent(const QString &content)
{
    // The result has length 0, which is what hasText tests.
    if (content.isEmpty())
        return AttributedText();
    return AttributedText(content, contentAttributes());
}

void ContentInfoCellView::setContent(const QString &content)
{
    textLabel()->setText(attributedTextWithContent(content));
    setNeedsLayout();
}

void ContentInfoCellView::setAttributedContent(const AttributedText &content)
{
    AttributedText spaced = content;
    spaced.addAttributes(contentAttributes(), 0, spaced.length());
    textLabel()->setText(spaced);
    setNeedsLayout();
}

void ContentInfoCellView::setImages(const QList<JurvanImageSource> &images)
{
    // Stored before reloadData, because the strip asks this object for the count and the cells.
    m_data = images;
    m_collectionView->setHidden(!hasData());
    m_collectionView->setUserInteractionEnabled(hasData());
    m_collectionView->reloadData();
    setNeedsLayout();
}

bool ContentInfoCellView::hasText() const
{
    // Asks the label itself, so text from either content setter counts.
    return textLabel()->attributedText().length() > 0;
}

void ContentInfoCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF text = PointRounding::up(textLabel()->sizeThatFits(content.size()));
    textLabel()->setFrame(QRectF(content.topLeft(), text));
    // Measured on the whole content view rather than the content rect, so thumbnails can scroll
    // from edge to edge.
    const QRectF strip = contentView()->bounds();
    m_collectionView->setFrame(
        QRectF(0, strip.height() - kStripHeight - contentInsets().bottom(), strip.width(), kStripHeight));
}

QSizeF ContentInfoCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // Returns before the insets are added, so an empty block has no height even when insets are
    // set.
    if (!hasText() && !hasData())
        return QSizeF(width, 0);
    // The text wraps in what the insets and the accessory leave free.
    const qreal textWidth = width - contentInsets().left() - contentInsets().right() - accessorySize().width();
    qreal height = hasText()
        ? PointRounding::up(textLabel()->sizeThatFits(QSizeF(textWidth, std::numeric_limits<qreal>::max())).height())
        : 0;
    // The gap counts only between two parts: a text of 34 with pictures gives 34 + 7 + 50 = 91,
    // pictures alone give 50, both before insets.
    if (hasData())
        height += (height > 0 ? betweenTextLabelsGap() : 0) + kStripHeight;
    return QSizeF(width, height + contentInsets().top() + contentInsets().bottom());
}

int ContentInfoCellView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_data.size());
}

pf::CollectionViewCell *ContentInfoCellView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                const pf::IndexPath &indexPath)
{
    auto *cell = collectionView->dequeueReusableCell(CellIdentifier);
    if (!cell)
        cell = new pf::CollectionViewCell(CellIdentifier);
    cell->setBackgroundColor(randomThumbnailBackground());
    // value() answers a default source for an index outside the list, where at() would not allow
    // one.
    showImageSource(thumbnailOf(cell), m_data.value(indexPath.item()), kStripHeight, kStripHeight);
    return cell;
}

void ContentInfoCellView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    const qsizetype index = indexPath.item();
    // The delegate may be unset, and the index is checked against the current pictures before at()
    // is used.
    if (auto *delegate = m_delegate.get(); delegate && index >= 0 && index < m_data.size())
        delegate->cellViewDidSelectImage(this, m_data.at(index), quint64(index));
}
