#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentViewDelegate.h"

#include <QList>
#include <QStringList>
#include <QString>

class JurvanAudioComment;
class RepliedCommentView;
class RLBEmojiLabel;

namespace pf {
class ImageView;
} // namespace pf

// The body of a text-and-picture floor: the text with emoticons, the pictures one under another
// at the full width (each as high as its size in its id says, at most twice its width) and the
// quoted comment. Picture views are kept and reused from one comment to the next, so that a
// scrolled table makes none per row; their pictures load when laid out (never for a view that
// is only measured) and are decoded off the GUI thread at the size shown. Measured by sizeThatFits with the same numbers layoutSubviews uses. GUI thread.
class ImageCommentContentView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kPictureWidth = 250;
    // Picture views carry their index plus this as their tag.
    static constexpr int kPictureTagBase = 10;

    explicit ImageCommentContentView(QWidget *parent = nullptr);

    // The height of a picture shown kPictureWidth wide, from the pixel size in its id ("name.w.h.…"):
    // a square for an id without a usable size, at most twice the width.
    static qreal pictureHeight(const QString &imageId);

    void setComment(const JurvanAudioComment &comment);
    // The shops' look of the quote.
    void setReferencedToCommentWithUserName(const JurvanAudioComment &comment);

    ImageCommentContentViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ImageCommentContentViewDelegate *delegate) { m_delegate = delegate; }

    // Made on first need; null before.
    RLBEmojiLabel *contentView() const { return m_contentView; }
    RepliedCommentView *referenceView() const { return m_referenceView; }
    // The picture views shown, in the comment's order.
    QList<pf::ImageView *> imageViews() const { return m_imageViews.mid(0, m_shownImages); }

    void imageViewTapped(int tag);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void showText(const QString &text);
    void showPictures(const QStringList &imageIds);
    pf::ImageView *pictureViewAt(int index);
    void loadPictures();
    bool showsText() const;
    // The gap above a picture: 10 under the text, 5 between pictures, none at the top.
    static qreal gapAbovePicture(int index, bool afterText);

    pf::DelegatePointer<ImageCommentContentViewDelegate> m_delegate;
    RLBEmojiLabel *m_contentView = nullptr;
    RepliedCommentView *m_referenceView = nullptr;
    QList<pf::ImageView *> m_imageViews;
    QList<qreal> m_pictureHeights;
    // Ids of the pictures shown that have not been asked for yet.
    QStringList m_unloadedImages;
    int m_shownImages = 0;
};
