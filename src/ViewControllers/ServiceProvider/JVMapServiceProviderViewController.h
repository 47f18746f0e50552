#pragma once

#include "ViewControllers/Shared/Map/JVMapPinSelectionViewController.h"

#include <QList>

#include <memory>

class JurvanServiceProvider;

// A map of service providers: one red pin per provider that has a place, the selected one blue,
// no callouts; the user's selection of another provider is told to the delegate.
class JVMapServiceProviderViewController : public JVMapPinSelectionViewController
{
    Q_OBJECT

public:
    using JVMapPinSelectionViewController::JVMapPinSelectionViewController;

    std::shared_ptr<JurvanServiceProvider> selectedServiceProvider() const;

    // A pin for a provider whose "lat" and "lng" name a place; none for anything else.
    MAAnnotationPtr annotationForData(const pf::CodingPtr &data) override;
    void addServiceProviders(const QList<std::shared_ptr<JurvanServiceProvider>> &providers);
    // Records the provider as selected and selects the first pin of that provider or of one with
    // its id (whose own provider the delegate then hears of); null deselects the selected pin.
    void selectServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider, bool animated);

protected:
    pf::CodingPtr dataOfPin(const MAAnnotationPtr &annotation) const override;
    bool isSameData(const pf::CodingPtr &pinned, const pf::CodingPtr &wanted) const override;
};
