#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <QString>

class JurvanImageView;
class JVSDImageSelectionCellView;

namespace pf {
class ImageView;
} // namespace pf

// Hears a tap on a picture cell.
class JVSDImageSelectionCellViewDelegate
{
public:
    virtual ~JVSDImageSelectionCellViewDelegate() = default;
    virtual void selectionCellViewTouched(JVSDImageSelectionCellView *cell) { (void)cell; }
};

// One picture of a picture strip: the picture filling the cell and, when selected, the
// selection frame over it. GUI thread.
class JVSDImageSelectionCellView : public pf::View
{
    Q_OBJECT

public:
    explicit JVSDImageSelectionCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JVSDImageSelectionCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDImageSelectionCellViewDelegate *delegate) { m_delegate = delegate; }

    QString imageId() const { return m_imageId; }
    // A non-null id is loaded into the picture.
    void setImageId(const QString &imageId);
    pf::Image image() const { return m_image; }
    void setImage(const pf::Image &image);

    void setSelected();
    void setDeselected();
    bool isSelected() const;

    JurvanImageView *imageView() const { return m_imageView; }
    pf::ImageView *selectedIndicator() const { return m_selectedIndicator; }

private:
    pf::DelegatePointer<JVSDImageSelectionCellViewDelegate> m_delegate;
    QString m_imageId;
    pf::Image m_image;
    JurvanImageView *m_imageView;
    pf::ImageView *m_selectedIndicator;
};
