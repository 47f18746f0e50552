/*
 * Serves code that constructs the page, code that fills it by property name and observers of its
 * favourite notifications. The provider and the liked flag are set first; loadView then makes the
 * bar and the scroll view, and viewDidLoad fills the scroll view and may ask for the favourite
 * state. Until those steps have run, the accessors for the views return null. The page shares
 * ownership of the provider but watches its views through QPointer.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderDetailView.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderDetailViewDelegate.h"

#include <QJsonValue>
#include <QPointer>

#include <memory>
#include <optional>

class JurvanServiceProvider;

namespace pf {
class Error;
class Notification;
} // namespace pf

// The page of one service provider: its header (picture, name, address, details, phone with the
// calls made from the application), the hot-comments row that opens its comments, and the wide
// favourite button ("收藏" / "已收藏") backed by "sp/status", "sp/like" and "sp/unlike".
class JurvanSPDetailViewController : public JVBaseViewController, public JurvanServiceProviderDetailViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr serviceProvider READ serviceProviderRecord WRITE setServiceProviderRecord)
    Q_PROPERTY(bool isLiked READ isLiked WRITE setLiked)

public:
    // What the button shows, not what is known: Activity covers a running request, during which
    // m_liked keeps the last known state.
    enum class ButtonStatus { Liked, Unliked, Activity };

    // Both notifications are posted after the server has accepted the change, and carry the
    // provider's record.
    static inline const QString JurvanSPDetailViewControllerDidLikeSP =
        QStringLiteral("JurvanSPDetailViewControllerDidLikeSP");
    static inline const QString JurvanSPDetailViewControllerDidUnlikeSP =
        QStringLiteral("JurvanSPDetailViewControllerDidUnlikeSP");
    static inline const QString DefaultTitle = QStringLiteral("服务详情");
    static inline const QString LikedTitle = QStringLiteral("已收藏");
    static inline const QString LikeTitle = QStringLiteral("收藏");
    // Names the action in the failure toast; the button of a liked provider shows LikedTitle
    // instead.
    static inline const QString UnlikeActionName = QStringLiteral("取消收藏");
    static inline const QString FailedSuffix = QStringLiteral("失败");
    static inline const QString MapTitle = QStringLiteral("地图详情");
    // Used both to make the map and to recognise it below this page, so it must equal the map's
    // class name exactly.
    static inline const QString DetailMapClassName = QStringLiteral("JurvanSPDetailMapViewController");
    static inline const QString CommentsClassName = QStringLiteral("SpCommentsListViewController");
    static inline const QColor LikedColor = QColor(188, 188, 188);
    static inline const QColor LikeColor = QColor(236, 134, 38);
    static constexpr qreal kCommentsGap = 10;
    // The 10-point margin above the button plus kLikeButtonHeight: 10 + 45 = 55. Change them
    // together, or the button no longer ends level with its bar.
    static constexpr qreal kLikeBarHeight = 55;
    static constexpr qreal kLikeButtonHeight = 45;
    static constexpr qreal kBottomMargin = 45;

    explicit JurvanSPDetailViewController(QObject *parent = nullptr);
    // The favourite state is asked of the server when the page loads.
    explicit JurvanSPDetailViewController(std::shared_ptr<JurvanServiceProvider> provider, QObject *parent = nullptr);
    // A favourite already (the favourites list): nothing is asked.
    static std::unique_ptr<JurvanSPDetailViewController> withLikedServiceProvider(
        std::shared_ptr<JurvanServiceProvider> provider);

    const std::shared_ptr<JurvanServiceProvider> &serviceProvider() const { return m_serviceProvider; }
    void setServiceProvider(std::shared_ptr<JurvanServiceProvider> provider);
    // This pair backs the "serviceProvider" property in terms of pf::CodingPtr, so the page can be
    // filled by property name by code that does not know this class.
    pf::CodingPtr serviceProviderRecord() const;
    void setServiceProviderRecord(const pf::CodingPtr &record);
    bool isLiked() const { return m_liked; }
    // Changes the flag alone and does not redraw the button, so call it before the view loads.
    void setLiked(bool liked) { m_liked = liked; }

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    JurvanServiceProviderDetailView *detailView() const { return m_detailView; }
    pf::View *commentsRow() const { return m_commentsRow; }
    pf::Button *likeStatusButton() const { return m_likeStatusButton; }
    pf::ActivityIndicator *activityIndicator() const { return m_activityIndicator; }

    void navigationLeftButtonTapped();
    void likeButtonTapped();
    void fetchLikeStatus();
    // Needs the button and the spinner, so this method and those that call it are for a loaded
    // page.
    void setButtonStatus(ButtonStatus status);
    void handleCommentsCellTap();

    void serviceDetailViewPerformPhoneWithNumberString(JurvanServiceProviderDetailView *view,
                                                       const QString &phone) override;
    void serviceDetailViewPerformLocationWithLatitude(JurvanServiceProviderDetailView *view, const QString &latitude,
                                                      const QString &longitude) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void reloadScrollSubviews();
    qreal loadCommentsRow(qreal y);
    qreal loadLikeBar(qreal y);
    void likeStatusAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void toggleAnswered(bool liking, bool accepted);
    void serviceProviderPhoneDidCall(const pf::Notification &notification);
    pf::ViewController *screenBelow() const;

    // May be shared with the list that opened the page. A new call count replaces this pointer and
    // leaves the old record unmodified.
    std::shared_ptr<JurvanServiceProvider> m_serviceProvider;
    // The last known server state. It changes on a readable status answer or an accepted toggle,
    // so a failed request can fall back to it.
    bool m_liked = false;
    // These become null when the view they watch is destroyed, which lets a call notification test
    // m_detailView before using it.
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<JurvanServiceProviderDetailView> m_detailView;
    QPointer<pf::View> m_commentsRow;
    QPointer<pf::Button> m_likeStatusButton;
    QPointer<pf::ActivityIndicator> m_activityIndicator;
};
