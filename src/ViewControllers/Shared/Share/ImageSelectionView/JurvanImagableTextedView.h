#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Scrolling/JurvanImageScrollView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedViewDelegate.h"

#include <optional>

class JurvanClipperImageView;
class JurvanPlaceholderTextView;
class JurvanSeparator;

// The white panel of the share compose screen: the chosen picture on the left, the text area
// ("随便说说～") on the right, between two hairlines. The delegate hears the text area and a tap
// on the picture. GUI thread.
class JurvanImagableTextedView : public pf::View
{
    Q_OBJECT

public:
    using Picture = JurvanImageScrollView::PagerImage;
    static constexpr qreal kImageSide = 72;
    static constexpr qreal kTextLeft = 95;

    explicit JurvanImagableTextedView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanImagableTextedView() override;

    JurvanImagableTextedViewDelegate *delegate() const { return m_delegate.get(); }
    // Also the text area's delegate.
    void setDelegate(JurvanImagableTextedViewDelegate *delegate);
    // The picture last given: an image id, a record or a ready picture.
    std::optional<Picture> image() const { return m_image; }
    void setImage(const Picture &image);
    QString text() const;
    void setText(const QString &text);
    void setImageViewHidden(bool hidden);
    void setBackgroundColor(const QColor &color);

    bool isFirstResponder() const;
    bool becomeFirstResponder();
    bool resignFirstResponder();

    JurvanClipperImageView *imageView() const { return m_imageView; }
    JurvanPlaceholderTextView *textView() const { return m_textView; }
    pf::View *wrapperView() const { return m_wrapperView; }

protected:
    void layoutSubviews() override;

private:
    void handleImageViewTap();

    pf::DelegatePointer<JurvanImagableTextedViewDelegate> m_delegate;
    std::optional<Picture> m_image;
    JurvanSeparator *m_topSeparator;
    JurvanSeparator *m_bottomSeparator;
    pf::View *m_wrapperView;
    JurvanClipperImageView *m_imageView;
    JurvanPlaceholderTextView *m_textView;
};
