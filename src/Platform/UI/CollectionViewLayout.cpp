/*
 * Stores the frames a subclass computed and finds items by position without scanning them all.
 * setLayout() files each item under every band it touches along the scroll direction;
 * indexPathsInRect() visits only the bands a rectangle covers and tests the frames there. Frames
 * and bands are replaced together, so the answers hold for the last prepare.
 */
#include "Platform/UI/CollectionViewLayout.h"

#include <QtMath>
#include <algorithm>

namespace pf {

void CollectionViewLayout::prepare(CollectionView *collectionView)
{
    // Set first because prepareLayout() implementations read the counts and bounds through it.
    m_collectionView = collectionView;
    prepareLayout();
}

void CollectionViewLayout::setLayout(std::vector<std::vector<QRectF>> frames, const QSizeF &contentSize)
{
    m_frames = std::move(frames);
    m_contentSize = contentSize;
    // Without clear(), resize() would keep paths from the previous layout in the bands that
    // remain.
    m_bands.clear();
    const qreal extent = scrollsHorizontally() ? contentSize.width() : contentSize.height();
    // An extent of 600 gives 3 bands; empty content still gets 1, which keeps the upper bound in
    // bandsOf() from going below 0.
    m_bands.resize(size_t(qMax(1, qCeil(extent / kBand))));
    for (size_t s = 0; s < m_frames.size(); ++s) {
        for (size_t i = 0; i < m_frames[s].size(); ++i) {
            const auto [first, last] = bandsOf(m_frames[s][i]);
            for (int band = first; band <= last; ++band)
                m_bands[size_t(band)].push_back(IndexPath(int(s), int(i)));
        }
    }
}

QPair<int, int> CollectionViewLayout::bandsOf(const QRectF &rect) const
{
    const qreal from = scrollsHorizontally() ? rect.left() : rect.top();
    const qreal to = scrollsHorizontally() ? rect.right() : rect.bottom();
    const int last = int(m_bands.size()) - 1;
    return {qBound(0, qFloor(from / kBand), last), qBound(0, qFloor(to / kBand), last)};
}

QRectF CollectionViewLayout::frameForItem(const IndexPath &indexPath) const
{
    if (indexPath.section() < 0 || size_t(indexPath.section()) >= m_frames.size())
        return {};
    const auto &section = m_frames[size_t(indexPath.section())];
    if (indexPath.item() < 0 || size_t(indexPath.item()) >= section.size())
        return {};
    return section[size_t(indexPath.item())];
}

QList<IndexPath> CollectionViewLayout::indexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    if (m_bands.empty() || rect.isEmpty())
        return paths;
    const auto [first, last] = bandsOf(rect);
    for (int band = first; band <= last; ++band) {
        for (const IndexPath &path : m_bands[size_t(band)]) {
            // An item crossing a band edge is listed in both bands, so repeats are dropped; the
            // intersection test removes items that share a band but lie outside the rectangle.
            if (frameForItem(path).intersects(rect) && !paths.contains(path))
                paths.append(path);
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

IndexPath CollectionViewLayout::indexPathAt(const QPointF &point) const
{
    // A tiny rectangle stands in for the point because an empty one finds nothing; where items
    // overlap, the lowest path wins.
    const QList<IndexPath> paths = indexPathsInRect(QRectF(point, QSizeF(1e-3, 1e-3)));
    return paths.isEmpty() ? IndexPath() : paths.first();
}

} // namespace pf
