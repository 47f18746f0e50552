#pragma once

#include "Platform/UI/IndexPath.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace pf {

class CollectionView;

// Decides where a collection view's items go. A subclass computes every item's frame in
// prepareLayout() and hands them over with setLayout(); this base answers which items lie in a
// rectangle from an index of bands along the scroll direction, so scrolling costs nothing.
class CollectionViewLayout
{
public:
    virtual ~CollectionViewLayout() = default;

    void prepare(CollectionView *collectionView);
    CollectionView *collectionView() const { return m_collectionView; }

    QSizeF contentSize() const { return m_contentSize; }
    QRectF frameForItem(const IndexPath &indexPath) const;
    QList<IndexPath> indexPathsInRect(const QRectF &rect) const;
    IndexPath indexPathAt(const QPointF &point) const;
    // A layout that scrolls sideways indexes by x; the default scrolls down.
    virtual bool scrollsHorizontally() const { return false; }

protected:
    virtual void prepareLayout() = 0;
    void setLayout(std::vector<std::vector<QRectF>> frames, const QSizeF &contentSize);

private:
    static constexpr qreal kBand = 256;
    QPair<int, int> bandsOf(const QRectF &rect) const;

    CollectionView *m_collectionView = nullptr;
    std::vector<std::vector<QRectF>> m_frames;
    std::vector<std::vector<IndexPath>> m_bands;
    QSizeF m_contentSize;
};

} // namespace pf
