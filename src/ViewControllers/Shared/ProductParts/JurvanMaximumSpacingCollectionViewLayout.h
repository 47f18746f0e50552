#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

#include <QList>

#include <vector>

// Chips left-aligned in rows: each item follows the previous one at a fixed spacing and moves to
// a new row when it would cross the right edge. Placement and the height asked for before
// layout come from one packing, so a strip is always as high as its rows.
class JurvanMaximumSpacingCollectionViewLayout : public pf::CollectionViewFlowLayout
{
public:
    static constexpr qreal DefaultSpacing = 5;

    struct Packing {
        std::vector<std::vector<QRectF>> frames; // per section, per item
        qreal widestRow = 0; // a row's width counts the spacing after its last item
        qreal height = 0;
    };

    JurvanMaximumSpacingCollectionViewLayout();

    qreal maximumInteritemSpacing() const { return m_interitemSpacing; }
    void setMaximumInteritemSpacing(qreal spacing) { m_interitemSpacing = spacing; }
    qreal maximumLineSpacing() const { return m_lineSpacing; }
    void setMaximumLineSpacing(qreal spacing) { m_lineSpacing = spacing; }

    // The items of the sections (counts per section) packed into rows of the width.
    Packing pack(pf::CollectionView *collectionView, const QList<int> &itemCounts, qreal width);

protected:
    void prepareLayout() override;

private:
    QSizeF sizeOfItem(pf::CollectionView *collectionView, const pf::IndexPath &indexPath);
    QMarginsF insetOf(pf::CollectionView *collectionView, int section);

    qreal m_interitemSpacing = DefaultSpacing;
    qreal m_lineSpacing = DefaultSpacing;
};
