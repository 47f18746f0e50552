/*
 * Stacks three child views: the picture, cropped to fill the bounds, a white border over it, and a
 * paper clip. A picture given to setImage() waits in m_innerImage until layoutSubviews() hands it
 * to the inner view, which is also where image() reads from.
 */
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanClipperImageView.h"

#include "Core/Skins/UIImageThemes.h"

JurvanClipperImageView::JurvanClipperImageView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_innerImageView(new pf::ImageView(bounds(), this)),
      m_borderView(new pf::View(bounds(), this)), m_clipperImageView(new pf::ImageView(this))
{
    m_innerImageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_innerImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_innerImageView->setClipsToBounds(true);
    m_borderView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_borderView->setBorderColor(Qt::white);
    m_borderView->setBorderWidth(1);
    m_clipperImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("share_image_clip.png")));
    setShadowColor(Qt::black);
    setShadowOffset(QSizeF(-1, 1));
    setShadowOpacity(0.3f);
    setShadowRadius(1);
}

void JurvanClipperImageView::setImage(const pf::Image &image)
{
    m_innerImage = image;
    setNeedsLayout();
}

pf::Image JurvanClipperImageView::image() const
{
    return m_innerImageView->image();
}

void JurvanClipperImageView::layoutSubviews()
{
    // Clearing the pending picture keeps later layouts from overwriting one set straight on the
    // inner view.
    if (m_innerImage) {
        m_innerImageView->setImage(*m_innerImage);
        m_innerImage.reset();
    }
    // In a view 72 wide the clip starts at x = 52.5, and its negative y lets it stand 12 above the
    // top edge.
    m_clipperImageView->setFrame(QRectF(bounds().width() - kClipWidth - 5, -12, kClipWidth, kClipHeight));
}
