/*
 * Places square pictures in rows of up to three and passes a tap on to the grid's own delegate.
 * One static function sets columns and rows for both the measuring and the layout, so a size
 * worked out without a view follows the same arrangement as the frames set later.
 */
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"

#include "Platform/UI/Controls/ImageView.h"

#include <algorithm>
#include <cmath>

JurvanGridImagesView::JurvanGridImagesView(const QRectF &frame, QWidget *parent)
    : JurvanExtendableImagesView(frame, parent)
{
    setMaxNumberOfImages(9);
    setDimensionPerImage(90);
    setGapBetweenImages(5);
    setStrokeWidth(0);
    // The view listens to its base for taps. The class's own setDelegate takes a grid delegate and
    // hides the base's, hence the qualified call.
    JurvanExtendableImagesView::setDelegate(this);
}

JurvanGridImagesView::Arrangement JurvanGridImagesView::arrangementForCount(qsizetype count)
{
    if (count <= 0)
        return {};
    const int columns = count == 4 ? 2 : int(std::min<qsizetype>(count, 3));
    // Rounds up: five pictures in 3 columns give (5 + 2) / 3 = 2 rows.
    return {columns, int((count + columns - 1) / columns)};
}

QSizeF JurvanGridImagesView::fittingSize(qsizetype count, qreal dimension, qreal gap)
{
    const Arrangement grid = arrangementForCount(count);
    if (grid.columns == 0)
        return QSizeF(0, 0);
    return QSizeF(grid.columns * dimension + (grid.columns - 1) * gap, grid.rows * dimension + (grid.rows - 1) * gap);
}

QSizeF JurvanGridImagesView::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return fittingSize(imagesCount(), dimensionPerImage(), gapBetweenImages());
}

void JurvanGridImagesView::layoutSubviews()
{
    const qsizetype shown = std::min(imagesCount(), imageViews().size());
    const Arrangement grid = arrangementForCount(imagesCount());
    const qreal d = dimensionPerImage();
    const qreal step = d + std::floor(gapBetweenImages());
    for (qsizetype i = 0; i < shown; ++i) {
        // With the defaults a step is 95, so index 4 of five lands in column 1, row 1, at (95,
        // 95). Zero columns are never divided by: the loop then has no turns.
        const QRectF frame((i % grid.columns) * step, qreal(i / grid.columns) * step, d, d);
        if (imageViews().at(i)->frame() != frame)
            imageViews().at(i)->setFrame(frame);
    }
}

void JurvanGridImagesView::extendableImagesViewDidSelectImageAtIndex(JurvanExtendableImagesView *, quint64 index)
{
    if (JurvanGridImagesViewDelegate *gridDelegate = m_gridDelegate.get())
        gridDelegate->gridImagesViewDidSelectImageAtIndex(this, index);
}
