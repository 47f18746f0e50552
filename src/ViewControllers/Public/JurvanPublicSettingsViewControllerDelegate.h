#pragma once

class JurvanPublicSettingsViewController;

// The conversation screen behind the chat settings: it closes them and asks before clearing.
class JurvanPublicSettingsViewControllerDelegate
{
public:
    virtual ~JurvanPublicSettingsViewControllerDelegate() = default;

    // The user tapped "清空消息".
    virtual void publicSettingsViewControllerPerformedCleanup(JurvanPublicSettingsViewController *controller)
    {
        (void)controller;
    }
};
