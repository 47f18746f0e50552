#pragma once

#include <QString>

class JurvanServiceProviderDetailView;

// What the provider header tells its page: a tap on the phone row or on the address row.
class JurvanServiceProviderDetailViewDelegate
{
public:
    virtual ~JurvanServiceProviderDetailViewDelegate() = default;

    virtual void serviceDetailViewPerformPhoneWithNumberString(JurvanServiceProviderDetailView *view,
                                                               const QString &phone)
    {
        (void)view;
        (void)phone;
    }
    virtual void serviceDetailViewPerformLocationWithLatitude(JurvanServiceProviderDetailView *view,
                                                              const QString &latitude, const QString &longitude)
    {
        (void)view;
        (void)latitude;
        (void)longitude;
    }
};
