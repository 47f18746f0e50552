#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <functional>

class StarRatingView;

// Hears the rating a user chose.
class StarRatingViewDelegate
{
public:
    virtual ~StarRatingViewDelegate() = default;
    virtual void starsSelectionChanged(StarRatingView *control, float rating) = 0;
};

// A row of stars showing a rating: each star is drawn from the unselected image, covered from
// its left edge by the selected image as far as the rating reaches. Stars sit side by side
// from the horizontal margin, a fixed gap apart. Editable, a touch sets the rating by where it
// falls (whole stars, halves, or exactly, by display mode) and tells the delegate and callback.
class StarRatingView : public pf::View
{
    Q_OBJECT

public:
    enum DisplayMode { DisplayFull = 0, DisplayHalf = 1, DisplayAccurate = 2 };
    using ReturnBlock = std::function<void(float rating)>;

    explicit StarRatingView(const QRectF &frame = {}, QWidget *parent = nullptr);

    float rating() const { return m_rating; }
    void setRating(float rating);
    quint64 starCount() const { return m_starCount; }
    void setStarCount(quint64 count);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    qreal horizontalMargin() const { return m_horizontalMargin; }
    void setHorizontalMargin(qreal margin);
    qreal starGap() const { return m_starGap; }
    void setStarGap(qreal gap);
    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode);
    pf::Image starImage() const { return m_starImage; }
    void setStarImage(const pf::Image &image);
    pf::Image starHighlightedImage() const { return m_starHighlightedImage; }
    void setStarHighlightedImage(const pf::Image &image);
    StarRatingViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(StarRatingViewDelegate *delegate) { m_delegate = delegate; }
    void setReturnBlock(ReturnBlock block) { m_returnBlock = std::move(block); }

    // The rating a touch at that x would set.
    float ratingAtX(qreal x) const;

protected:
    void draw(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF starRect(quint64 index) const;
    void touchAt(qreal x);

    float m_rating = 0;
    quint64 m_starCount = 5;
    bool m_editable = false;
    qreal m_horizontalMargin = 0;
    qreal m_starGap = 0;
    int m_displayMode = DisplayFull;
    pf::Image m_starImage;
    pf::Image m_starHighlightedImage;
    pf::DelegatePointer<StarRatingViewDelegate> m_delegate;
    ReturnBlock m_returnBlock;
};
