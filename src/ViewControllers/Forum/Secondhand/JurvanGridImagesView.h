#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Images/JVEImagesWrapperView.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesViewDelegate.h"

#include <QSizeF>

// The plain holder of a grid's picture views.
using JurvanGridImagesWrapperView = JVEImagesWrapperView;

// Up to nine square pictures (90 points, 5 apart, no border by default) in rows of one to three:
// two pictures side by side, four as two by two, otherwise rows of three. The pictures, their
// loading, the kept views and the taps are the thumbnail row's; only the arrangement differs.
class JurvanGridImagesView : public JurvanExtendableImagesView, private JurvanExtendableImagesViewDelegate
{
    Q_OBJECT

public:
    struct Arrangement
    {
        int columns = 0;
        int rows = 0;
    };

    explicit JurvanGridImagesView(const QRectF &frame = {}, QWidget *parent = nullptr);

    static Arrangement arrangementForCount(qsizetype count);
    // (0, 0) for no pictures; the given size is not used.
    static QSizeF fittingSize(qsizetype count, qreal dimension, qreal gap);

    JurvanGridImagesViewDelegate *delegate() const { return m_gridDelegate.get(); }
    void setDelegate(JurvanGridImagesViewDelegate *delegate) { m_gridDelegate = delegate; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void extendableImagesViewDidSelectImageAtIndex(JurvanExtendableImagesView *view, quint64 index) override;

    pf::DelegatePointer<JurvanGridImagesViewDelegate> m_gridDelegate;
};
