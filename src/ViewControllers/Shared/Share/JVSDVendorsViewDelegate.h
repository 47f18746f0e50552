#pragma once

#include <QList>

#include <memory>

class JVSDVendorsView;
class JurvanVendor;

// What the vendor row asks of its owner.
class JVSDVendorsViewDelegate
{
public:
    virtual ~JVSDVendorsViewDelegate() = default;

    // The vendors to show, in order.
    virtual QList<std::shared_ptr<JurvanVendor>> vendorsForVendorsView(JVSDVendorsView *view) = 0;
    // The user tapped a vendor that is not bound; the owner starts the binding.
    virtual void vendorsViewDidSelectUnbindedVendor(JVSDVendorsView *view, const std::shared_ptr<JurvanVendor> &vendor) = 0;
    // False refuses every change of the selection (the post editor, while its location gate is shut).
    virtual bool vendorsViewShouldBeginSelection(JVSDVendorsView *view)
    {
        (void)view;
        return true;
    }
};
