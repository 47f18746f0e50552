#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Images/TapDetectedImageViewDelegate.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Article/ImageArticle/LinkLabel.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorView.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanImage;

namespace pf {
class Button;
} // namespace pf

// An image article: its pictures full screen, one page each, zoomable, with an overlay: a shade
// with the back button and the counter "3/12" at the top, and at the bottom a panel with the
// title, the picture's caption, its link badge and the like, share, comment and more buttons.
// A single tap fades the overlay out or back in. When the page is at least as wide as high the
// panel shrinks to a title strip without buttons. The panel takes no touches of its own: only
// its buttons and badge (which stand above it) do, so the reader pages and zooms through it.
class ImageArticleDetailViewController : public SharableArticleViewController,
                                         public AlbumPaginatorViewDelegate,
                                         public TapDetectedImageViewDelegate
{
    Q_OBJECT

public:
    enum Tag {
        TopShadeTag = 115,
        PanelTag = 116,
        CounterTag = 117,
        BackButtonTag = 120,
        PortraitShadeTag = 2100,
        LandscapeShadeTag = 2101,
        LikeButtonTag = 2103,
        ShareButtonTag = 2104,
        CommentButtonTag = 2105,
        MoreButtonTag = 2106,
    };
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static constexpr double kFadeDuration = 0.5;

    explicit ImageArticleDetailViewController(QObject *parent = nullptr);

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    // Rebuilds the pages: the article's pictures in the order of its image ids, skipping ids
    // without a picture record.
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    QString articleId() const { return m_articleId; }
    void setArticleId(const QString &articleId) { m_articleId = articleId; }
    int startIndex() const { return m_startIndex; }
    // An index into the pages; one past the end shows the last page.
    void setStartIndex(int index) { m_startIndex = index; }
    const QList<std::shared_ptr<JurvanImage>> &images() const { return m_images; }
    bool shouldHiddenToolBar() const { return m_shouldHiddenToolBar; }

    AlbumPaginatorView *paginatorView() const { return m_paginatorView; }
    pf::View *panel() const { return m_panel; }
    pf::Label *counterLabel() const { return m_counterLabel; }
    RLBAttributedLabel *articleTitleLabel() const { return m_articleTitleLabel; }
    RLBAttributedLabel *abstractLabel() const { return m_abstractLabel; }
    LinkLabel *linkLabel() const { return m_linkLabel; }
    pf::Button *overlayButton(Tag tag) const;
    int currentPageIndex() const;
    QString imageIdAtIndex(int index) const;

    void getArticleCallback(const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &error);
    void layoutToolbar();
    void setToolBarlyoutForIndex(int index);
    void tappedFullScreenMode();
    void leftNavigationButtonTapped();

    // The buttons and the badge.
    void like();
    void resetButtonsWithOpinion(int opinion);
    void resetLikeButtonWithBadgeNumber();
    void resetCommentButtonWithBadgeNumber();
    void comment();
    void share();
    void more();
    void report();
    void saveImage();
    void tapLinkLabel();

    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;
    QString imageIdForArticle(const JurvanArticle &article) const override;
    QString currentImageId() const override;

    void paginatorViewWillBeginPaging(AlbumPaginatorView *paginatorView) override;
    void paginatorViewDidChangePage(AlbumPaginatorView *paginatorView, int pageIndex) override;
    bool tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *view, const QPointF &point) override;

    Qt::ScreenOrientations supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadOverlay();
    void loadPanel();
    pf::Button *addPanelButton(Tag tag, const QRectF &frame, const QString &imageName, void (ImageArticleDetailViewController::*action)());
    void showArticle();
    void pageSizeChanged();
    QList<pf::View *> panelControls() const;
    void placePanelControls();
    void setPanelAlpha(qreal alpha);
    void resetLikeButton();
    QVariantMap clickParameters(bool stopAtFirstMissing) const;

    std::shared_ptr<JurvanArticle> m_article;
    QString m_articleId;
    int m_startIndex = 0;
    int m_shownPage = 0; // kept apart from the pager's offset, which a resize makes stale
    QList<std::shared_ptr<JurvanImage>> m_images;
    bool m_shouldHiddenToolBar = false;
    QPointer<AlbumPaginatorView> m_paginatorView;
    QPointer<pf::View> m_panel;
    QPointer<pf::Label> m_counterLabel;
    QPointer<RLBAttributedLabel> m_articleTitleLabel;
    QPointer<RLBAttributedLabel> m_abstractLabel;
    QPointer<LinkLabel> m_linkLabel;
    QHash<int, QPointer<pf::View>> m_overlayViews;
    JurvanSDLibraryBase::OperationPtr m_operation;
};
