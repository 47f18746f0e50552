#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedViewDelegate.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollViewDelegate.h"

#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class JVNavigationBar;
class JurvanCountedLabel;
class JurvanShareImageScrollView;
class JurvanSharableEntity;
class JurvanShareUploadTask;
class JurvanUploadDataTask;

namespace pf {
class Button;
class ImageView;
} // namespace pf

// The modal page on which the user adds words to a shared thing, picks one of its pictures and
// sends it to the selected web-account vendors through the thing's share task. "取消" closes it;
// "分享" sends once and is ignored until that share has reported. GUI thread.
class ShareViaBaseViewController : public JVBaseViewController,
                                   public JurvanImagableTextedViewDelegate,
                                   public JurvanShareImageScrollViewDelegate
{
    Q_OBJECT

public:
    static inline const QString DefaultTitle = QStringLiteral("分享");
    static inline const QString SharingText = QStringLiteral("努力分享中…");
    static inline const QString FailedText = QStringLiteral("分享失败");
    static constexpr double kResultSeconds = 2.0;
    static constexpr double kTransitionSeconds = 0.3;
    static constexpr qreal kTextedHeight = 124.5;
    static constexpr qreal kCountHeight = 30.5;

    ShareViaBaseViewController();
    ~ShareViaBaseViewController() override;

    std::shared_ptr<JurvanSharableEntity> sharableEntity() const { return m_entity; }
    void setSharableEntity(const std::shared_ptr<JurvanSharableEntity> &entity) { m_entity = entity; }
    // The image id to preselect; used once when the page loads.
    QString requestedImage() const { return m_requestedImage; }
    void setRequestedImage(const QString &imageId) { m_requestedImage = imageId; }

    // Each vendor id followed by a comma; null for no list.
    static QString stringForVendors(const std::optional<QList<QString>> &vendorIds);
    QString vendorsString() const;
    // The typed words directly followed by the thing's own share text.
    QString shareText() const;
    // The chosen picture's image id, or "" for none or a picture that is not a server image.
    QString imageId() const;
    QString entityId() const;
    QString entityItemId() const;

    void reloadRemainderCount();
    void navigationRightButtonTapped();
    void navigationLeftButtonTapped();
    bool isSending() const { return m_sending; }
    bool isChoosingPicture() const;

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    JurvanImagableTextedView *textedView() const { return m_textedView; }
    JurvanCountedLabel *countedLabel() const { return m_countedLabel; }
    JurvanShareImageScrollView *imageScrollView() const { return m_imageScrollView; }

    bool isFirstResponder() const;
    bool resignFirstResponder();

    void imagableTextedViewDidTapImageView(JurvanImagableTextedView *view) override;
    void shareImageScrollViewDidSelectImageAtIndex(JurvanShareImageScrollView *view, qsizetype index) override;
    void textViewDidChange(pf::TextView *view) override;
    void textViewDidEndEditing(pf::TextView *view) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void uploadFailed(const QVariantMap &userInfo);
    void uploadSucceed(const std::shared_ptr<JurvanUploadDataTask> &task, const QVariantMap &userInfo);
    // The score toast once per rule for this kind of share, then the completion.
    static void showToastWithUploadTask(const std::shared_ptr<JurvanUploadDataTask> &task, std::function<void()> completion);
    void showResult(const QString &text);
    void animateTransition(const QRectF &from, const QRectF &to, std::function<void()> done);
    void transitionFromClipperToScroll();
    void transitionFromScrollToClipper();

    std::shared_ptr<JurvanSharableEntity> m_entity;
    QString m_requestedImage;
    bool m_sending = false;
    JVNavigationBar *m_navigationBar = nullptr;
    QPointer<JurvanImagableTextedView> m_textedView;
    JurvanCountedLabel *m_countedLabel = nullptr;
    JurvanShareImageScrollView *m_imageScrollView = nullptr;
    pf::ImageView *m_transitionImageView = nullptr;
};
