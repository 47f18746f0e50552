#pragma once

#include "Platform/UI/CollectionViewLayout.h"

#include <QMarginsF>
#include <QSizeF>

namespace pf {

class CollectionViewFlowLayoutDelegate;

// Items in lines across the scroll direction, a new line when the next item does not fit.
// Full lines are spread to both edges; a section's last line keeps the minimum spacing from
// the leading edge. Items are centred across their line.
class CollectionViewFlowLayout : public CollectionViewLayout
{
public:
    enum class ScrollDirection { Vertical, Horizontal };

    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size) { m_itemSize = size; }
    qreal minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(qreal spacing) { m_lineSpacing = spacing; }
    qreal minimumInteritemSpacing() const { return m_interitemSpacing; }
    void setMinimumInteritemSpacing(qreal spacing) { m_interitemSpacing = spacing; }
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF &inset) { m_sectionInset = inset; }
    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction) { m_direction = direction; }
    CollectionViewFlowLayoutDelegate *delegate() const { return m_delegate; }
    void setDelegate(CollectionViewFlowLayoutDelegate *delegate) { m_delegate = delegate; }

    bool scrollsHorizontally() const override { return m_direction == ScrollDirection::Horizontal; }

protected:
    void prepareLayout() override;

private:
    struct Metrics {
        QMarginsF inset;
        qreal lineSpacing;
        qreal itemSpacing;
    };
    Metrics metricsFor(int section);
    QSizeF sizeFor(const IndexPath &indexPath);

    QSizeF m_itemSize {50, 50};
    qreal m_lineSpacing = 10;
    qreal m_interitemSpacing = 10;
    QMarginsF m_sectionInset;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    CollectionViewFlowLayoutDelegate *m_delegate = nullptr;
};

} // namespace pf
