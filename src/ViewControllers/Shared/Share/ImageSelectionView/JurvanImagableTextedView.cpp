/*
 * Places a picture and a text area side by side in an inset wrapper view, with a thin line along
 * the top and bottom edges. Text and focus calls go straight to the text area, and its events go
 * to the same delegate that hears picture taps. A picture is both remembered in m_image and loaded
 * into the clipped view's inner image view. Hiding the picture lets the text take the whole
 * wrapper at the next layout.
 */
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanClipperImageView.h"

// Members are initialised in the order they are declared, so the wrapper must stay declared before
// the picture and text views that take it as parent.
JurvanImagableTextedView::JurvanImagableTextedView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_topSeparator(new JurvanSeparator(QRectF(), this)),
      m_bottomSeparator(new JurvanSeparator(QRectF(), this)), m_wrapperView(new pf::View(this)),
      m_imageView(new JurvanClipperImageView(QRectF(0, 2.5, kImageSide, kImageSide), m_wrapperView)),
      m_textView(new JurvanPlaceholderTextView(QRectF(), m_wrapperView))
{
    // Shown until setImage() is first called.
    m_imageView->innerImageView()->setImage(UIImageViewExtensions::defaultPlaceholder());
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleImageViewTap(); });
    m_imageView->addGestureRecognizer(tap);
    m_textView->setFont(pf::Font::system(15));
    m_textView->setPlaceholder(QStringLiteral("随便说说～"));
    setBackgroundColor(Qt::white);
}

JurvanImagableTextedView::~JurvanImagableTextedView()
{
    // The text view is a child widget, destroyed only after this body has run, so it is cut off
    // from the delegate first.
    m_textView->setDelegate(nullptr);
}

void JurvanImagableTextedView::setDelegate(JurvanImagableTextedViewDelegate *delegate)
{
    m_delegate = delegate;
    m_textView->setDelegate(delegate);
}

void JurvanImagableTextedView::setImage(const Picture &image)
{
    m_image = image;
    // Goes to the inner view directly, so the picture does not wait for the clipped view's layout
    // pass as its own setImage() would.
    pf::ImageView *target = m_imageView->innerImageView();
    std::visit([target](const auto &picture) { UIImageViewExtensions::setImage(target, picture, kImageSide, kImageSide); },
               image);
}

QString JurvanImagableTextedView::text() const
{
    return m_textView->text();
}

void JurvanImagableTextedView::setText(const QString &text)
{
    m_textView->setText(text);
}

void JurvanImagableTextedView::setImageViewHidden(bool hidden)
{
    m_imageView->setHidden(hidden);
    // The text's left edge and width depend on whether the picture is hidden.
    setNeedsLayout();
}

void JurvanImagableTextedView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    // The text view paints its own background, so it has to be given the same colour. The
    // constructor calls this too, after the text view exists.
    m_textView->setBackgroundColor(color);
}

bool JurvanImagableTextedView::isFirstResponder() const
{
    return m_textView->isFirstResponder();
}

bool JurvanImagableTextedView::becomeFirstResponder()
{
    return m_textView->becomeFirstResponder();
}

bool JurvanImagableTextedView::resignFirstResponder()
{
    return m_textView->resignFirstResponder();
}

void JurvanImagableTextedView::handleImageViewTap()
{
    if (JurvanImagableTextedViewDelegate *listener = m_delegate.get())
        listener->imagableTextedViewDidTapImageView(this);
}

void JurvanImagableTextedView::layoutSubviews()
{
    const QSizeF size = bounds().size();
    // A panel 320 wide gives a wrapper of 300. The text then starts at 95 and is 205 wide, or
    // fills all 300 when the picture is hidden.
    UIViewFrameIfChanged::set(m_wrapperView, QRectF(10, 5, size.width() - 20, size.height() - 10));
    UIViewFrameIfChanged::set(m_imageView, QRectF(0, 2.5, kImageSide, kImageSide));
    const QRectF wrapper = m_wrapperView->bounds();
    UIViewFrameIfChanged::set(
        m_textView,
        m_imageView->isHidden() ? wrapper : QRectF(kTextLeft, 0, wrapper.width() - kTextLeft, wrapper.height()));
    UIViewFrameIfChanged::set(m_topSeparator, QRectF(bounds().x(), bounds().y(), size.width(), 0.5));
    UIViewFrameIfChanged::set(m_bottomSeparator, QRectF(bounds().x(), size.height() - 0.5, size.width(), 0.5));
}
