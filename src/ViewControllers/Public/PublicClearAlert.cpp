/*
 * Builds and shows a two-button question whose dismiss handler runs the callback, if one was
 * given, when the yes button closed it.
 */
#include "ViewControllers/Public/PublicClearAlert.h"

#include "Platform/UI/Controls/AlertView.h"

pf::AlertView *PublicClearAlert::show(std::function<void()> confirmed)
{
    auto *alert = new pf::AlertView(QString(), Message, nullptr, NoTitle, {YesTitle});
    const int yes = alert->firstOtherButtonIndex();
    alert->setDismissHandler([yes, confirmed = std::move(confirmed)](int index) {
        if (index == yes && confirmed)
            confirmed();
    });
    alert->show();
    return alert;
}
