#pragma once

#include "Platform/UI/ReusableCell.h"

namespace pf {

class CollectionView;

// An item of a collection view; it draws nothing of its own but the background and, while
// selected or highlighted, the selected background view if it has one.
class CollectionViewCell : public ReusableCell
{
    Q_OBJECT

public:
    explicit CollectionViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    View *selectedBackgroundView() const { return m_selectedBackgroundView; }
    void setSelectedBackgroundView(View *view);

protected:
    void layoutSubviews() override;
    bool canBeTapped() const override;
    void wasTapped() override;
    void selectionStateDidChange() override;

private:
    CollectionView *collectionView() const;

    QPointer<View> m_selectedBackgroundView;
};

} // namespace pf
