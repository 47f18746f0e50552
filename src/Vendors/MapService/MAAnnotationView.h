#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "Vendors/MapService/MAAnnotation.h"

#include <QPointF>
#include <QString>

// The picture that marks an annotation on the map. The map places it so that the image's centre
// lies `centerOffset` points from the annotation's point, and recycles it by its reuse
// identifier once its annotation leaves the view.
class MAAnnotationView : public pf::View
{
    Q_OBJECT

public:
    MAAnnotationView(MAAnnotationPtr annotation, const QString &reuseIdentifier, QWidget *parent = nullptr);

    MAAnnotationPtr annotation() const { return m_annotation; }
    void setAnnotation(const MAAnnotationPtr &annotation) { m_annotation = annotation; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    pf::Image image() const { return m_image; }
    // The view takes the image's size.
    void setImage(const pf::Image &image);
    bool canShowCallout() const { return m_canShowCallout; }
    void setCanShowCallout(bool can) { m_canShowCallout = can; }
    bool isDraggable() const { return m_draggable; }
    void setDraggable(bool draggable) { m_draggable = draggable; }
    QPointF centerOffset() const { return m_centerOffset; }
    void setCenterOffset(const QPointF &offset) { m_centerOffset = offset; }
    // Where the callout's pointer stands, from the middle of the view's top edge.
    QPointF calloutOffset() const { return m_calloutOffset; }
    void setCalloutOffset(const QPointF &offset) { m_calloutOffset = offset; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

protected:
    void draw(QPainter &painter) override;

private:
    MAAnnotationPtr m_annotation;
    QString m_reuseIdentifier;
    pf::Image m_image;
    bool m_canShowCallout = false;
    bool m_draggable = false;
    QPointF m_centerOffset;
    QPointF m_calloutOffset;
    bool m_selected = false;
};
