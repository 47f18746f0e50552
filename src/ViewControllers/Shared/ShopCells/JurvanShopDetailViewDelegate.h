#pragma once

#include <QString>
#include <QVariantList>

class JurvanShopDetailView;

// What a shop page's header reports; its owner decides what a tap does. Every call is optional.
class JurvanShopDetailViewDelegate
{
public:
    virtual ~JurvanShopDetailViewDelegate() = default;

    // The head row's favourite button: `following` is true while it shows the shop as favourited.
    virtual void shopDetailViewPerformFollowing(JurvanShopDetailView *view, bool following)
    {
        (void)view;
        (void)following;
    }
    virtual void shopDetailViewPerformLocationWithLatitude(JurvanShopDetailView *view, const QString &latitude,
                                                           const QString &longitude)
    {
        (void)view;
        (void)latitude;
        (void)longitude;
    }
    // A conversation with the owner, by the owner's user id.
    virtual void shopDetailViewPerformTaskWithId(JurvanShopDetailView *view, const QString &userId)
    {
        (void)view;
        (void)userId;
    }
    virtual void shopDetailViewPerformPhoneWithNumberString(JurvanShopDetailView *view, const QString &tel)
    {
        (void)view;
        (void)tel;
    }
    // The shop's pictures (pf::CodingPtr of JurvanImage) and the one to start at.
    virtual void shopDetailViewPerformPicturesAtIndex(JurvanShopDetailView *view, const QVariantList &pictures,
                                                      int index)
    {
        (void)view;
        (void)pictures;
        (void)index;
    }
};
