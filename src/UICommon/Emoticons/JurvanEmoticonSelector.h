#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/View.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDataSource.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDelegate.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "UICommon/Emoticons/JurvanEmoticonSelectorDelegate.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace pf {
class PageControl;
} // namespace pf

class JurvanEmoticon;
class JurvanEmoticonBundle;
class JurvanEmoticonManager;
class JurvanEmoticonWrapperView;
class JurvanSimpleScrollView;
class PagingGridView;

// The emoticon keyboard: a panel 216 points high and as wide as the screen. The upper area
// pages through the emoticons of one set; the bar below holds a tab per set. Still sets give
// their last cell of every page to the delete key; animated sets are stickers.
class JurvanEmoticonSelector : public pf::View,
                               public JurvanSimpleScrollViewDataSource,
                               public JurvanSimpleScrollViewDelegate,
                               public PagingGridViewDataSource,
                               public PagingGridViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 216;
    static constexpr qreal kTabBarShare = 0.2093;
    static constexpr qreal kTabWidth = 60;
    static inline const QString GridIdentifier = QStringLiteral("GridIdentifier");
    static inline const QString DeleteKeyImageName = QStringLiteral("icon_emoji_delete.png");

    // Where a cell stands within its page.
    struct GridPosition
    {
        quint64 line = 0;
        quint64 column = 0;
    };
    using Completion = std::function<void()>;

    // The frame's size is replaced by the panel's own.
    explicit JurvanEmoticonSelector(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanEmoticonSelectorDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanEmoticonSelectorDelegate *delegate) { m_delegate = delegate; }
    // The registry the sets come from; the process-wide one unless set.
    JurvanEmoticonManager &emoticonManager() const;
    void setEmoticonManager(JurvanEmoticonManager *manager) { m_manager = manager; }

    QStringList emoticonBundleIds() const { return m_emoticonBundleIds; }
    // An equal list changes nothing; another keeps the selected row and reloads both areas.
    void setEmoticonBundleIds(const QStringList &ids);
    pf::IndexPath selectedTypeIndexPath() const { return m_selectedTypeIndexPath; }
    void selectTypeAtIndexPath(const pf::IndexPath &indexPath);
    void reloadEmoticonView();

    PagingGridView *pagingGridView() const { return m_pagingGridView; }
    JurvanSimpleScrollView *scrollView() const { return m_scrollView; }
    pf::PageControl *pageControl() const { return m_pageControl; }
    JurvanEmoticonWrapperView *emoticonWrapperView() const { return m_emoticonWrapperView; }
    JurvanEmoticonWrapperView *typeWrapperView() const { return m_typeWrapperView; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

    // Sets and their pages.
    std::shared_ptr<JurvanEmoticonBundle> emoticonBundleForIndexPath(const pf::IndexPath &indexPath) const;
    pf::Image bundleDefaultImageAtIndexPath(const pf::IndexPath &indexPath) const;
    static quint64 numberOfEmoticonInEmoticonBundle(const JurvanEmoticonBundle *bundle);
    static int numberOfPagesInEmoticonBundle(const JurvanEmoticonBundle *bundle);
    // Null outside the set's texts.
    static QString emoticonTextOfEmoticonBundle(const JurvanEmoticonBundle *bundle, const pf::IndexPath &indexPath);
    static std::shared_ptr<JurvanEmoticon> emoticonOfEmoticonBundle(const JurvanEmoticonBundle *bundle,
                                                                    const pf::IndexPath &indexPath);
    static GridPosition indexPointOfEmoticonBundle(const JurvanEmoticonBundle *bundle, const pf::IndexPath &indexPath);
    static bool isDeleteKey(const JurvanEmoticonBundle *bundle, const pf::IndexPath &indexPath);

    // Slides the panel up from below the bottom edge of the view it was added to; the
    // completion runs once the slide has finished.
    void showInView(pf::View *view, const Completion &completion = {});
    // Slides it back below the bottom edge; it stays in its superview.
    void dismissWithCompletion(const Completion &completion = {});
    void dismiss() { dismissWithCompletion(); }

    // Pages.
    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    void pagingGridViewPageChanged(PagingGridView *gridView) override;

    // Tabs.
    int numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *scrollView) override;
    pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                               const pf::IndexPath &indexPath) override;
    std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                       const pf::IndexPath &indexPath) override;
    void jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                        const pf::IndexPath &indexPath) override;

protected:
    void layoutSubviews() override;

private:
    void buildEmoticonArea(const QRectF &frame);
    void buildTypeArea(const QRectF &frame);
    void setTabSelected(const pf::IndexPath &indexPath, bool selected);
    std::shared_ptr<JurvanEmoticonBundle> selectedBundle() const;
    void slide(qreal distance, const Completion &completion);

    pf::DelegatePointer<JurvanEmoticonSelectorDelegate> m_delegate;
    JurvanEmoticonManager *m_manager = nullptr;
    QStringList m_emoticonBundleIds;
    pf::IndexPath m_selectedTypeIndexPath{0, 0};
    JurvanEmoticonWrapperView *m_emoticonWrapperView = nullptr;
    JurvanEmoticonWrapperView *m_typeWrapperView = nullptr;
    PagingGridView *m_pagingGridView = nullptr;
    pf::PageControl *m_pageControl = nullptr;
    JurvanSimpleScrollView *m_scrollView = nullptr;
};
