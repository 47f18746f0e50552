#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/View.h"
#include "UICommon/Scrolling/JurvanImageScrollView.h"

#include <QPointer>

class AlbumPageViewDelegate;

// One page of an album: its picture (an image, a server image id, or a picture record) scaled to
// fit the page with its shape kept, on the album's black, and a single tap told to the delegate.
class AlbumPageView : public pf::View
{
    Q_OBJECT

public:
    using Picture = JurvanImageScrollView::PagerImage;

    explicit AlbumPageView(const QRectF &frame = {}, QWidget *parent = nullptr);

    AlbumPageViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlbumPageViewDelegate *delegate) { m_delegate = delegate; }
    void setPicture(const Picture &picture);
    pf::ImageView *imageView() const { return m_imageView; }

private:
    AlbumPageViewDelegate *m_delegate = nullptr;
    QPointer<pf::ImageView> m_imageView;
};
