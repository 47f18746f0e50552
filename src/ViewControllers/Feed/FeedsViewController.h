#pragma once

#include "Core/Config/StartupNotifications.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"
#include "ViewControllers/Feed/FeedBarButtons.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/FeedTitleView.h"
#include "ViewControllers/Feed/FeedsViewControllerDelegate.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class FeedPageLoader;
class JVNavigationBar;
class JurvanClip;
class JurvanClipTag;
class WelmRequestOperation;

namespace pf {
class AlertView;
class Button;
class View;
class Notification;
} // namespace pf

// The screen of one feed: the user's home feed, a column (optionally one tag of it) or the
// articles the user liked. It draws no article itself: a content controller chosen by the layout
// bits (1 card flow, else 2 list, else 4 image waterfall) draws the feed under the column's tag
// bar, and the two meet only through FeedsViewControllerDelegate and FeedListViewDelegate. The
// screen loads the pages (FeedPageLoader), fills the navigation bar it is given with a title, a
// refresh and a contribute button, opens articles and videos, offers posting and deletes an
// article on request. As the root of a tab it is a tabbed screen, so its tab button shows its
// column's icon and title. The rules are FeedScreenRules; the bar's title view and buttons are
// FeedTitleView and FeedBarButtons. GUI thread.
class FeedsViewController : public JVSDTabbedViewController,
                            public FeedListViewDelegate,
                            public pf::AlertViewDelegate,
                            public JurvanSegmentedViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)
    Q_PROPERTY(int sourceType READ sourceType WRITE setSourceType)
    Q_PROPERTY(int layoutType READ layoutType WRITE setLayoutType)
    Q_PROPERTY(bool clipHasNewData READ clipHasNewData WRITE setClipHasNewData)
    Q_PROPERTY(bool hideBottomButtons READ hideBottomButtons WRITE setHideBottomButtons)
    Q_PROPERTY(bool observeFeedNotification READ observeFeedNotification WRITE setObserveFeedNotification)
    Q_PROPERTY(QObject *navigationBar READ navigationBarObject WRITE setNavigationBarObject)

public:
    enum SourceType {
        HomeFeed = FeedScreenRules::kHomeFeed,
        ColumnFeed = FeedScreenRules::kColumnFeed,
        LikedArticles = FeedScreenRules::kLikedArticles
    };
    enum LayoutBits { CardFlowLayout = 1, ListLayout = 2, ImageFlowLayout = 4, ImageCellsLayout = 0x20 };
    static constexpr int kListWithRightImages = 18;

    static constexpr int kRefreshSpinnerTag = FeedBarButtons::kSpinnerTag;
    static constexpr int kRefreshButtonTag = FeedBarButtons::kRefreshTag;
    static constexpr int kContributeButtonTag = FeedBarButtons::kContributeTag;
    static constexpr int kTitleImageTag = FeedTitleView::kImageTag;
    static constexpr int kTitleLabelTag = FeedTitleView::kLabelTag;
    static constexpr int kDeleteAlertTag = 1404301700;
    static constexpr qreal kTagBarHeight = 40;
    static constexpr qreal kTagGap = FeedScreenRules::kTagGap;

    static inline const QString DeleteNotification = QStringLiteral("FeedsContentViewPerformDeleteNotification");
    static inline const QString StartupFeedCompletedNotification = Notification_StartupFeedCompleted;

    explicit FeedsViewController(QObject *parent = nullptr);
    ~FeedsViewController() override;

    // Settings of the creator.
    std::shared_ptr<JurvanClip> clip() const override { return m_clip; }
    // A column also makes the source a column and takes the column's layout.
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    int sourceType() const override { return m_sourceType; }
    void setSourceType(int sourceType);
    int layoutType() const { return m_layoutType; }
    void setLayoutType(int layoutType) { m_layoutType = layoutType; }
    bool clipHasNewData() const { return m_clipHasNewData; }
    void setClipHasNewData(bool hasNewData) { m_clipHasNewData = hasNewData; }
    // Set by the creator of the liked list; the screen has no bottom buttons of its own to hide.
    bool hideBottomButtons() const { return m_hideBottomButtons; }
    void setHideBottomButtons(bool hide) { m_hideBottomButtons = hide; }
    bool observeFeedNotification() const { return m_observeFeedNotification; }
    void setObserveFeedNotification(bool observe) { m_observeFeedNotification = observe; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    // The screen puts its title view and buttons into the bar, now when its view is loaded.
    void setNavigationBar(JVNavigationBar *bar);

    QString selectedTagId() const { return m_selectedTagId; }
    void setSelectedTagId(const QString &tagId) { m_selectedTagId = tagId; }
    FeedsViewControllerDelegate *contentController() const;
    pf::View *titleView() const { return m_titleView; }

    // Loading and paging (FeedPageLoader does the work).
    void refreshData() { refreshData(true); }
    void refreshData(bool forced);
    // Re-reads the device copy after the container changed the column, source, layout or flag.
    Q_INVOKABLE void reloadData();
    // Cancels the request in flight; called when the screen leaves.
    Q_INVOKABLE void clearOnDismiss();
    FeedPageLoader &loader() { return *m_loader; }

    // Content controller.
    void addContentView();
    void setContentControllerLayout();
    void maybeResetContentController();

    // Tag bar: the column's tags, shown only for a column that has some.
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    void addSubcolumnView();
    void reloadSubcolumnView();
    void setSubcolumnViewHidden(bool hidden);
    // selectedTagId becomes the id of the tag at the bar's selected position.
    void selectTagAtSelectedPosition();
    // Null outside the tags, and for a value that is not a tag.
    std::shared_ptr<JurvanClipTag> clipTagForIndexPath(const pf::IndexPath &indexPath) const;
    // The selected tag's id (null for "全部内容"), then a forced refresh.
    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;

    // Navigation bar.
    void setNavigationTitleView();
    void refreshButtonTapped();
    void contribButtonTapped();
    // The first-page reply gives the refresh button its image back.
    void restoreRefreshButton();

    // Posting.
    void postArticle();
    Q_INVOKABLE void feedPostArticleButtonTapped();

    // Deletion.
    void contentViewPerformDelete(const pf::Notification &notification);
    void alertViewActionDeleteArticle(const std::shared_ptr<JurvanArticle> &article);

    // FeedListViewDelegate.
    void didSelectArticle(const std::shared_ptr<JurvanArticle> &article) override;
    void willRefreshData() override;
    void willLoadMore() override;
    QString clipId() const override;
    QString tagNext() const override;
    pf::View *parentControllerView() override;
    void viewControllerWillBeginEdit(pf::ViewController *controller) override;
    void viewControllerWillCancelSearch(pf::ViewController *controller) override;

    // pf::AlertViewDelegate.
    void clickedButtonAtIndex(pf::AlertView *alert, int index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &record);
    QObject *navigationBarObject() const;
    void setNavigationBarObject(QObject *bar);

    void fillNavigationBar();
    void updateContributeButton();
    // The card taps of every feed screen reach all of them: each screen acts on its own only.
    void observeCardNotifications();
    bool isAboutOwnCards(const pf::Notification &notification) const;
    void feedsMangerDidSelectArticle(const pf::Notification &notification);
    void feedsManagerDidClickMoviePlay(const pf::Notification &notification);
    void showToast(const QString &text);
    void presentLogin();
    pf::ViewController *presenter();

    QString m_selectedTagId;
    bool m_clipHasNewData = false;
    bool m_hideBottomButtons = false;
    bool m_observeFeedNotification = false;
    int m_sourceType = HomeFeed;
    int m_layoutType = CardFlowLayout;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::View> m_titleView;
    std::shared_ptr<JurvanClip> m_clip;
    QPointer<pf::ViewController> m_contentController;
    FeedPageLoader *m_loader;
    QPointer<JurvanSegmentedView> m_segmentedView;
    FeedBarButtons m_barButtons;
    // What the delete alert's "删除" does.
    std::function<void()> m_alertAction;
};
