/*
 * Stacks a picture and a selection frame in one cell and reports taps to a delegate. A tap does
 * not select the cell: the owner decides and calls setSelected or setDeselected. Selection has no
 * field of its own; it is the frame's hidden state, which isSelected reads back.
 */
#include "ViewControllers/Shared/Share/ImageSelectionView/JVSDImageSelectionCellView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Images/JurvanImageView.h"

JVSDImageSelectionCellView::JVSDImageSelectionCellView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_imageView(new JurvanImageView(bounds())), m_selectedIndicator(new pf::ImageView)
{
    m_imageView->setImageViewContentMode(int(pf::ImageView::ContentMode::ScaleAspectFill));
    m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    addSubview(m_imageView);

    m_selectedIndicator->setFrame(bounds());
    m_selectedIndicator->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    // The caps keep 3 points at the left and right and 20 at the top and bottom unstretched, so
    // the frame's edges hold their shape at other cell sizes.
    m_selectedIndicator->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_topicSelected.png"))
                                      .resizableWithCapInsets(QMarginsF(3, 20, 3, 20)));
    m_selectedIndicator->setHidden(true);
    addSubview(m_selectedIndicator);

    // A tap, not a touch-down: a drag through the strip must not choose the picture it began on.
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) {
        // The delegate is looked up at each tap, so it may be set after construction or be absent.
        if (JVSDImageSelectionCellViewDelegate *listener = delegate())
            listener->selectionCellViewTouched(this);
    });
    addGestureRecognizer(tap);
}

void JVSDImageSelectionCellView::setImageId(const QString &imageId)
{
    m_imageId = imageId;
    // A null id is stored but leaves the picture on show; an empty id that is not null is still
    // passed on.
    if (!imageId.isNull())
        m_imageView->displayImageId(imageId);
}

void JVSDImageSelectionCellView::setImage(const pf::Image &image)
{
    m_image = image;
    // A null image likewise changes the stored value and not the picture on show.
    if (!image.isNull())
        m_imageView->setImage(image);
}

void JVSDImageSelectionCellView::setSelected()
{
    m_selectedIndicator->setHidden(false);
}

void JVSDImageSelectionCellView::setDeselected()
{
    m_selectedIndicator->setHidden(true);
}

bool JVSDImageSelectionCellView::isSelected() const
{
    return !m_selectedIndicator->isHidden();
}
