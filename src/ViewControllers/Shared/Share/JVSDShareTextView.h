#pragma once

#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollViewDelegate.h"
#include "ViewControllers/Shared/Share/JVSDFeedbackTextView.h"

#include <QPointer>
#include <QStringList>

class JurvanImageView;

namespace pf {
class ImageView;
} // namespace pf

// A share text with the chosen picture as a clipped thumbnail at its top left. A tap on the
// thumbnail opens the strip of candidate pictures over the text; the picked one flies back into
// the thumbnail. GUI thread.
class JVSDShareTextView : public JVSDFeedbackTextView, public JurvanShareImageScrollViewDelegate
{
    Q_OBJECT

public:
    static constexpr double kOpenSeconds = 0.3;
    static constexpr double kCloseSeconds = 0.15;
    static constexpr qreal kTextWidthBesideThumbnail = 208;

    JVSDShareTextView(const QRectF &frame, int style, QWidget *parent = nullptr);

    QString imageId() const { return m_imageId; }
    // A non-null id shows in the thumbnail and moves the text to the thumbnail's right.
    void setImageId(const QString &imageId);
    QStringList imageIds() const { return m_imageIds; }
    void setImageIds(const QStringList &imageIds) { m_imageIds = imageIds; }
    QString shareText() const { return m_shareText; }
    void setShareText(const QString &text);
    // The most characters, in decimal; the count strip shows what is left of it.
    QString textCount() const { return m_textCount; }
    void setTextCount(const QString &count);

    // The candidate's index; 0 when it is not a candidate.
    qsizetype indexOfImageId(const QString &imageId) const;
    QString imageIdOfIndex(qsizetype index) const;
    bool isImageView(pf::View *view) const;
    bool isSelectionViewShowed() const { return m_isSelectionViewShowed; }
    // The keyboard goes, the strip closes and the thumbnail shows again.
    void resetTextView();

    JurvanImageView *thumbnailView() const { return m_imageView; }
    pf::ImageView *clipImageView() const { return m_clipImageView; }
    JurvanShareImageScrollView *imageSelectionView() const { return m_imageSelectionView; }

    void textViewDidChange(pf::TextView *view) override;
    void shareImageScrollViewDidSelectImageAtIndex(JurvanShareImageScrollView *view, qsizetype index) override;

private:
    void initSubviews();
    void removeImageViewBorderAndShadow();
    void setImageViewBorderAndShadowDefault();
    void openImageSelection();
    void insertImageSelectionView();
    void imageViewMovingDownAnimation();
    void imageSelectionViewRemoveAnimation();
    // The picked picture, laid over the strip in the container; null when none is on screen.
    pf::View *insertSelectedImageCellView();
    void selectedCellViewMovingAnimationWithView(pf::View *cell);
    void setThumbnailVisible(bool visible);

    pf::View *m_containerView = nullptr;
    JurvanImageView *m_imageView = nullptr;
    pf::ImageView *m_clipImageView = nullptr;
    QPointer<JurvanShareImageScrollView> m_imageSelectionView;
    bool m_isSelectionViewShowed = false;
    QString m_imageId;
    QStringList m_imageIds;
    QString m_shareText;
    QString m_textCount;
};
