#pragma once

#include "Platform/UI/CollectionView.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionViewLayout.h"

#include <memory>

// The chip strip of the commerce screens: a collection view whose layout is always a
// JurvanMaximumSpacingCollectionViewLayout, and which answers the height of its wrapped rows
// before it is laid out.
class JurvanMaximumSpacingCollectionView : public pf::CollectionView
{
    Q_OBJECT

public:
    // A layout of another class (or none) is replaced by a new chip layout with the default
    // spacings.
    explicit JurvanMaximumSpacingCollectionView(const QRectF &frame = QRectF(),
                                                std::unique_ptr<pf::CollectionViewLayout> layout = nullptr,
                                                QWidget *parent = nullptr);

    void setCollectionViewLayout(std::unique_ptr<pf::CollectionViewLayout> layout);
    JurvanMaximumSpacingCollectionViewLayout *maximumSpacingLayout() const;

    static std::unique_ptr<JurvanMaximumSpacingCollectionViewLayout>
    convertLayoutIfNeeded(std::unique_ptr<pf::CollectionViewLayout> layout);

    // The widest row (at most the width) by the rows' height; width 0 means the screen's width.
    QSizeF sizeThatFits(const QSizeF &size) const override;
};
