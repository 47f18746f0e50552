#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/View.h"

#include <QList>
#include <QPointer>

class JurvanSeparator;
class ShareActionViewDelegate;
class ShareActionViewGridViewLayout;
class ShareCategory;

namespace pf {
class Button;
class CollectionView;
class Label;
class PageControl;
} // namespace pf

// The share sheet that slides up over a screen: a title, a paged grid of the targets offered and
// "取消", over a half-dark mask. It shares nothing itself: a tap tells the delegate (a QObject
// that is a ShareActionViewDelegate) which target, then the panel goes. Made by class name
// (SharePanelByName) or directly; it removes itself after dismissal. GUI thread.
class ShareActionView : public pf::View, protected pf::CollectionViewDataSource, protected pf::CollectionViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegate)
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString DefaultTitle = QStringLiteral("分享");
    static constexpr qreal kWidth = 320;
    static constexpr qreal kOneRowHeight = 200;
    static constexpr qreal kTwoRowsHeight = 295;
    static constexpr qreal kMinGridHeight = 68;
    static constexpr qreal kMaxGridHeight = 155;
    static constexpr double kSlideSeconds = 0.25;

    // With the offered set.
    explicit ShareActionView(QWidget *parent = nullptr);
    ~ShareActionView() override;

    QObject *delegateObject() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    QString title() const;
    void setTitle(const QString &title);

    QList<ShareCategory *> items() const { return m_items; }
    int numberOfPages() const;
    int currentPage() const;

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::CollectionView *collectionView() const { return m_collectionView; }
    pf::PageControl *pageControl() const { return m_pageControl; }
    pf::View *maskView() const { return m_maskView; }

    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The grid's size for the panel's size: as many rows as the targets need, 68 to 155 high.
    QSizeF collectionViewSizeThatFits(const QSizeF &size) const;

    Q_INVOKABLE void showInView(pf::View *view);
    // Over the whole window the view is in, so that a tab bar below a tab's screen is masked
    // too; over the view itself outside any window.
    void showOverWindowOf(pf::View *view);
    void dismiss();
    // What a tap on the target at that position does: the delegate hears it, the panel goes.
    void selectItemAt(int index);

protected:
    // The targets shown; the panel fits itself to them.
    void setItems(const QList<ShareCategory *> &items);
    void layoutSubviews() override;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

private:
    ShareActionViewDelegate *delegate() const;
    ShareActionViewGridViewLayout *gridLayout() const;
    pf::Button *defaultButton() const;
    void initButtons();
    void layoutButtons();
    void tellDelegateOfTarget(const ShareCategory *category);

    QPointer<QObject> m_delegate;
    QPointer<pf::View> m_maskView;
    pf::Label *m_titleLabel;
    pf::CollectionView *m_collectionView;
    pf::View *m_buttonsWrapperView;
    JurvanSeparator *m_separator;
    pf::PageControl *m_pageControl;
    QList<ShareCategory *> m_items;
};
