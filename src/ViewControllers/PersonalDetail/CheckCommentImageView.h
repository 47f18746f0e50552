#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/View.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class CheckCommentImageView;
class JurvanNewMessage;

class CheckCommentImageViewDelegate
{
public:
    virtual ~CheckCommentImageViewDelegate() = default;
    virtual void textImageContentView(CheckCommentImageView *view, qint32 index) = 0;
};

// A comment's pictures one under another, 250 points wide, 5 apart. Each picture is as high as
// its id says for that width (an id "name.width.height.…" carries the pixel size), at most twice
// as high as wide, and square when the id names no size. A tap reports the picture's index.
class CheckCommentImageView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kImageWidth = 250;
    static constexpr qreal kImageGap = 5;
    static constexpr int kFirstImageTag = 10;

    explicit CheckCommentImageView(QWidget *parent = nullptr);

    // The picture's height in the strip, whole points.
    static qreal imageHeight(const QString &imageId);
    // The pictures' heights with the gaps between them; 0 without pictures.
    static qreal stripHeight(const QStringList &imageIds);

    CheckCommentImageViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CheckCommentImageViewDelegate *delegate) { m_delegate = delegate; }

    // Starts from an empty strip: a reused strip never keeps an earlier message's pictures.
    void setNewMessage(const JurvanNewMessage &message);
    void removeImageViews();
    QList<pf::ImageView *> imageViews() const;
    void imageViewTapped(pf::ImageView *imageView);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *makeImageView(const QString &imageId, int index);

    QList<QPointer<pf::ImageView>> m_imageViews;
    pf::DelegatePointer<CheckCommentImageViewDelegate> m_delegate;
};
