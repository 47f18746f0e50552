#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Grids/JurvanGridingImagesViewDelegate.h"
#include "ViewControllers/OrderReview/JurvanImagesCellViewViewDelegate.h"

#include <QList>

class JurvanGridingImagesView;

// A row holding a grid of pictures, centred, with the add cell while the row is editable and
// holds fewer than its maximum. It measures the screen's width and the grid's height within
// the insets, and passes taps and size changes on to its delegate.
class JurvanImagesCellView : public JurvanCellView, public JurvanGridingImagesViewDelegate
{
    Q_OBJECT

public:
    explicit JurvanImagesCellView(qint32 maxNumberOfImages, QWidget *parent = nullptr);

    JurvanImagesCellViewViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanImagesCellViewViewDelegate *delegate) { m_delegate = delegate; }
    JurvanGridingImagesView *gridingImagesView() const { return m_gridingImagesView; }

    QList<JurvanImageSource> images() const;
    void setImages(const QList<JurvanImageSource> &images);
    bool isEditable() const;
    void setEditable(bool editable);

    QSizeF sizeWithGridingImagesViewSize(const QSizeF &size) const;
    QSizeF sizeThatFits(const QSizeF &size) const override;

    void imagesViewDidSelectImage(JurvanGridingImagesView *view, const JurvanImageSource &image, qint32 index) override;
    void imagesViewDidClickAddButton(JurvanGridingImagesView *view) override;
    void imagesViewWillChangeToSize(JurvanGridingImagesView *view, const QSizeF &size) override;

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<JurvanImagesCellViewViewDelegate> m_delegate;
    JurvanGridingImagesView *m_gridingImagesView;
};
