#pragma once

#include "ViewControllers/Shared/Map/JVMapBaseViewController.h"

// The base of the maps whose pins stand for data objects and where one of them is selected: red
// pins, the selected one blue. The user's selection of another object is told to the delegate;
// selecting the pin of the selected object again tells nothing. Subclasses say which object a pin
// stands for and when two objects are one.
class JVMapPinSelectionViewController : public JVMapBaseViewController
{
    Q_OBJECT

public:
    using JVMapBaseViewController::JVMapBaseViewController;

    MAAnnotationView *mapViewViewForAnnotation(MAMapView *mapView, const MAAnnotationPtr &annotation) override;
    void mapViewDidSelectAnnotationView(MAMapView *mapView, MAAnnotationView *view) override;
    void mapViewDidDeselectAnnotationView(MAMapView *mapView, MAAnnotationView *view) override;

protected:
    // The object whose pin is selected; null when none is.
    const pf::CodingPtr &selectedData() const { return m_selectedData; }
    // Records the object as selected and selects the first pin of an object that is the same
    // (isSameData); null deselects the selected pin.
    void selectData(const pf::CodingPtr &data, bool animated);

    // The object a pin of this map stands for; null for any other annotation.
    virtual pf::CodingPtr dataOfPin(const MAAnnotationPtr &annotation) const = 0;
    virtual bool isSameData(const pf::CodingPtr &pinned, const pf::CodingPtr &wanted) const = 0;
    // Dresses the view of the selected object's pin as it is made; the blue look by default.
    virtual void dressSelectedPinView(MAAnnotationView *view, const pf::CodingPtr &data);

private:
    pf::CodingPtr m_selectedData;
};
