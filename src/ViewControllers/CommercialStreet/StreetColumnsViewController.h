/*
 * Declares a grid screen that acts as its collection view's data source and delegate: the grid
 * pulls counts and cells from it and sends taps back, which it forwards to a delegate of its own.
 * The column objects are shared with whoever passed them in, while the grid belongs to the view
 * tree.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/CommercialStreet/StreetColumnsViewControllerDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

// "全部分类": every street column of the feed's last reply as an icon with its name, four a row.
// A chosen column goes back to the delegate, which puts the column's screen in the grid's place.
class StreetColumnsViewController : public JurvanNavigationBarBaseViewController,
                                    public pf::CollectionViewDataSource,
                                    public pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("全部分类");

    explicit StreetColumnsViewController(QObject *parent = nullptr);
    // The list can be given only here; there is no setter, so other columns need a new screen.
    explicit StreetColumnsViewController(const QList<std::shared_ptr<SteetColumn>> &columns, QObject *parent = nullptr);
    ~StreetColumnsViewController() override;

    StreetColumnsViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(StreetColumnsViewControllerDelegate *delegate) { m_delegate = delegate; }
    // Null until loadView has run.
    pf::CollectionView *collectionView() const { return m_collectionView; }
    const QList<std::shared_ptr<SteetColumn>> &data() const { return m_data; }
    void reloadCollectionView();

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;

private:
    // May be empty, so a tap tests it first.
    pf::DelegatePointer<StreetColumnsViewControllerDelegate> m_delegate;
    // The parent view deletes the grid, not this class; the QPointer then turns null, which the
    // destructor relies on.
    QPointer<pf::CollectionView> m_collectionView;
    // An item's number in the grid is its index here, and the delegate gets that same index.
    QList<std::shared_ptr<SteetColumn>> m_data;
};
