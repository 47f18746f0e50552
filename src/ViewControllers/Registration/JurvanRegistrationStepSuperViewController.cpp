#include "ViewControllers/Registration/JurvanRegistrationStepSuperViewController.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"

JurvanRegistrationStepSuperViewController::JurvanRegistrationStepSuperViewController(QObject *parent)
    : AccountFormViewController(parent)
{
}

void JurvanRegistrationStepSuperViewController::navigationLeftButtonTapped()
{
    if (auto *delegate = stepDelegate())
        delegate->navigationBackButtonTapped(navigationBar() ? navigationBar()->leftButton() : nullptr);
}

void JurvanRegistrationStepSuperViewController::goOn()
{
    if (auto *delegate = stepDelegate())
        delegate->nextStepButtonTapped(actionButton());
}
