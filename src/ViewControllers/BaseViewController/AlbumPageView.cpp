/*
 * Shows a single picture filling a black page and reports taps in the page's own coordinates. The
 * image view follows the page's size through its autoresizing mask, and setPicture may be called
 * again to replace the picture.
 */
#include "ViewControllers/BaseViewController/AlbumPageView.h"

#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/BaseViewController/AlbumPageViewDelegate.h"

AlbumPageView::AlbumPageView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setBackgroundColor(Qt::black);
    m_imageView = new pf::ImageView(bounds());
    m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_imageView->setBackgroundColor(Qt::black);
    addSubview(m_imageView);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *recognizer) {
        if (m_delegate)
            m_delegate->albumPageViewGotSingleTapAtPoint(this, recognizer->locationInView(this));
    });
    addGestureRecognizer(tap);
}

void AlbumPageView::setPicture(const Picture &picture)
{
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    // The picture is a variant, so the visit picks the setImage overload for the type it holds.
    // The page's current size goes along with it.
    std::visit([&](const auto &image) { UIImageViewExtensions::setImage(m_imageView, image, width, height); }, picture);
    // Set again after the picture, so that the page ends in aspect fit whatever mode setImage left
    // behind.
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
}
