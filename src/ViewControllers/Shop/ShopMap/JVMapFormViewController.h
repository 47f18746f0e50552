#pragma once

#include "ViewControllers/Shared/Map/JVMapPinSelectionViewController.h"


// A map whose marks are shops (`JurvanShop`) or short shop records (`SimpleShop`): red pins, the
// selected one blue. A pin made for the selected short record shows its owner's address in a
// callout when selected; a shop's pin never has one.
class JVMapFormViewController : public JVMapPinSelectionViewController
{
    Q_OBJECT

public:
    using JVMapPinSelectionViewController::JVMapPinSelectionViewController;

    // The shop whose pin is selected; null when none is.
    pf::CodingPtr selectedFrom() const { return selectedData(); }

    // A pin for a shop or short shop record that has both coordinates; none for anything else.
    MAAnnotationPtr annotationForData(const pf::CodingPtr &data) override;
    void addForms(const QList<pf::CodingPtr> &forms);
    // Records the shop as selected and selects its pin (the first pin of that shop or of an equal
    // one); null deselects the selected pin.
    void selectForm(const pf::CodingPtr &form, bool animated) { selectData(form, animated); }

protected:
    pf::CodingPtr dataOfPin(const MAAnnotationPtr &annotation) const override;
    bool isSameData(const pf::CodingPtr &pinned, const pf::CodingPtr &wanted) const override;
    void dressSelectedPinView(MAAnnotationView *view, const pf::CodingPtr &data) override;
};
