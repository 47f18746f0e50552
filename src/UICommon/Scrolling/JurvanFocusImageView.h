#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Ads/JurvanFocusImageViewAdHelper.h"
#include "UICommon/Ads/JurvanFocusImageViewAdHelperDelegate.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "UICommon/Scrolling/JurvanImageScrollView.h"

#include <QDateTime>
#include <QList>

#include <memory>

class JurvanHeadline;
class QTimer;

namespace pf {
class ImageView;
class Label;
class PageControl;
} // namespace pf

// The headline carousel above feed lists: at most five full-width headline pages that advance by
// themselves every 5 s, the current headline's title at the bottom left over a shadow, page dots
// at the bottom right. A drag pauses the advance, which resumes at the first 1 s check more than a
// second after the drag. Headlines with an ad slot show as the ad network's banner, only once
// their ad was presented (JurvanFocusImageViewAdHelper).
//
// The owner starts the advance after filling the carousel and stops it when it goes; stopping
// also ends a pending resume, so nothing restarts the advance behind the owner's back. Timers
// pause while the carousel is hidden (its screen left the window) and go with the carousel. GUI
// thread.
class JurvanFocusImageView : public JurvanImageScrollView, public JurvanFocusImageViewAdHelperDelegate
{
    Q_OBJECT

public:
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    static constexpr int kMaximumPages = 5;
    static constexpr int kAdvanceIntervalMs = 5000;
    static constexpr int kCheckIntervalMs = 1000;
    static constexpr qint64 kResumeAfterMs = 1000;
    static inline const QString ShadowImageName = QStringLiteral("mask_focus_title");

    explicit JurvanFocusImageView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanFocusImageView() override;

    JurvanFocusImageViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanFocusImageViewDelegate *delegate) { m_delegate = delegate; }

    // The headlines shown (ads only once ready); setting keeps the advance as it was.
    const HeadlineList &headlines() const { return m_adHelper.validHeadlines(); }
    void setHeadlines(const HeadlineList &headlines);
    // The entries of the pages, as of the last reload.
    const HeadlineList &data() const { return m_data; }
    int numberOfPages() const;
    void reloadData();

    const JurvanFocusImageViewAdHelper &adHelper() const { return m_adHelper; }
    pf::PageControl *pageControl() const { return m_pageControl; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::ImageView *shadowViewBottom() const { return m_shadowViewBottom; }
    pf::ImageView *shadowViewTop() const { return m_shadowViewTop; }

    void startAnimating();
    // Stops the advance and any pending resume.
    void stopAnimating();
    bool performedAnimating() const { return m_performedAnimating; }
    bool isAdvanceTimerRunning() const;
    bool isCheckTimerRunning() const;
    QDateTime draggingDate() const { return m_draggingDate; }
    // The timers' ticks.
    void animatingTimerFire();
    void intervalCheckingTimerFire();

    QString imageIdForIndexPath(const pf::IndexPath &indexPath) const;
    QString textForIndexPath(const pf::IndexPath &indexPath) const;
    QString itemIdForIndexPath(const pf::IndexPath &indexPath) const;

    int numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *scrollView) override;
    pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                               const pf::IndexPath &indexPath) override;
    void jurvanSimpleScrollViewWillDisplayItem(JurvanSimpleScrollView *scrollView, pf::View *item,
                                               const pf::IndexPath &indexPath) override;
    void jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                        const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void adHelperDidLoadAnAdHeadline(JurvanFocusImageViewAdHelper *helper,
                                     const std::shared_ptr<JurvanHeadline> &headline) override;

protected:
    void layoutSubviews() override;
    bool event(QEvent *event) override;

private:
    std::shared_ptr<JurvanHeadline> entryAt(qint64 row) const;
    void stopAdvance();
    void startIntervalChecking();
    void stopIntervalChecking();
    void showTitleOfCurrentPage();
    pf::View *adPage(pf::View *reused, const std::shared_ptr<JurvanHeadline> &headline);
    pf::View *imagePage(pf::View *reused, const std::shared_ptr<JurvanHeadline> &headline);

    pf::DelegatePointer<JurvanFocusImageViewDelegate> m_delegate;
    JurvanFocusImageViewAdHelper m_adHelper;
    HeadlineList m_data;
    pf::ImageView *m_shadowViewBottom;
    pf::ImageView *m_shadowViewTop;
    pf::Label *m_textLabel;
    pf::PageControl *m_pageControl;
    QTimer *m_animatingTimer;
    QTimer *m_checkingTimer;
    QDateTime m_draggingDate;
    bool m_performedAnimating = false;
    // What a hide paused, to be resumed when shown again.
    bool m_pausedAdvance = false;
    bool m_pausedCheck = false;
};
