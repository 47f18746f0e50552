#pragma once

#include "UICommon/Images/TapDetectedImageView.h"
#include "UICommon/Images/TapDetectedImageViewDelegate.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorView.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorViewDelegate.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

// Posted by the albums that delete a picture, with the removed picture as object.
inline const QString AlbumBaseViewControllerDidDeleteImageNotification =
    QStringLiteral("AlbumBaseViewControllerDidDeleteImageNotification");

// The base of the full-screen picture albums: the pictures (image ids, server-image or draft
// records) one page each on black, a see-through bar with the white back arrow and the title
// "page/count" in white, and a 44-point toolbar along the bottom for subclasses. A single tap
// shows or hides the bar and the toolbar together, fading over 0.3 s; starting to page hides
// them. A page set before the view exists is shown, without animation, when it loads. The album
// turns to every orientation but upside down and keeps the light status bar while shown.
class AlbumBaseViewController : public SharableArticleViewController,
                                public AlbumPaginatorViewDelegate,
                                public TapDetectedImageViewDelegate
{
    Q_OBJECT

public:
    using Picture = TapDetectedImageView::Picture;

    static constexpr qreal kToolbarHeight = 44;
    static constexpr double kBarFadeDuration = 0.3;

    explicit AlbumBaseViewController(const QList<Picture> &pictures = {}, QObject *parent = nullptr);

    QList<Picture> &pictures() { return m_pictures; }
    const QList<Picture> &pictures() const { return m_pictures; }
    // None outside the list.
    std::optional<Picture> pictureAtIndex(int index) const;
    // After pictures() changed: the pager shows the new list and the counter follows (nothing
    // to do before the view is loaded).
    void picturesDidChange();

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    AlbumPaginatorView *paginatorView() const { return m_paginatorView; }
    pf::View *toolbar() const { return m_toolbar; }
    int currentPageIndex() const;

    // Invokable by name: screens of other areas turn an album they made by class name.
    Q_INVOKABLE void setCurrentPageIndex(int index, bool animated);
    // The bar's title "index + 1/count"; subclasses show more.
    virtual void setCurrentPageIndexCount(int index, int count);
    bool isBarHidden() const { return m_barHidden; }
    void setBarHidden(bool hidden, bool animated);
    // Pops the album, or dismisses it when it was presented.
    virtual void navigationLeftButtonTapped();
    void popOrDismissAnimated(bool animated);

    void paginatorViewWillBeginPaging(AlbumPaginatorView *paginatorView) override;
    void paginatorViewDidChangePage(AlbumPaginatorView *paginatorView, int pageIndex) override;
    bool tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *pageView, const QPointF &point) override;

    Qt::ScreenOrientations supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    virtual void loadNavigationBar();
    virtual void loadNavigationLeftButton();
    virtual void loadToolbarView();
    virtual void loadPaginatorView();

private:
    QList<Picture> m_pictures;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::View> m_toolbar;
    QPointer<AlbumPaginatorView> m_paginatorView;
    std::optional<int> m_pendingPageIndex;
    bool m_barHidden = false;
};
