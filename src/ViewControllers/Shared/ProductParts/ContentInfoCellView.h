#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellViewDelegate.h"

#include <QList>
#include <QVariantMap>

namespace pf {
class CollectionView;
} // namespace pf

// A content block: the text (14, skin "b", lines 5 points apart) above a strip of 50-point
// thumbnails sitting on the bottom edge; a tapped thumbnail is told to the delegate. Without
// text and pictures it takes no room.
class ContentInfoCellView : public JurvanCellView,
                            public pf::CollectionViewDataSource,
                            public pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr int kThumbnailTag = 150611140;
    static constexpr qreal kTextLineSpacing = 5;
    static constexpr qreal kTextToStripGap = 7;

    explicit ContentInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ContentInfoCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ContentInfoCellViewDelegate *delegate) { m_delegate = delegate; }
    pf::CollectionView *collectionView() const { return m_collectionView; }
    const QList<JurvanImageSource> &data() const { return m_data; }

    static QVariantMap contentAttributes();
    // Empty for an empty or null text.
    static AttributedText attributedTextWithContent(const QString &content);
    void setContent(const QString &content);
    // The caller's own attributes (colours, fonts, links) stay; the line spacing is added.
    void setAttributedContent(const AttributedText &content);
    // An empty list hides the strip and stops it taking touches.
    void setImages(const QList<JurvanImageSource> &images);

    bool hasText() const;
    bool hasData() const { return !m_data.isEmpty(); }

    QSizeF sizeThatFits(const QSizeF &size) const override;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<ContentInfoCellViewDelegate> m_delegate;
    pf::CollectionView *m_collectionView;
    QList<JurvanImageSource> m_data;
};
