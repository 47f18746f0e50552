#pragma once

class JurvanRegistrationFlowSuperViewController;

// Told when a flow of step screens has ended: the user left its first step backwards, or the
// flow was completed. The delegate takes the flow off the stack (finishFlow) and may read its
// status.
class JurvanRegistrationFlowViewDelegate
{
public:
    virtual ~JurvanRegistrationFlowViewDelegate() = default;
    virtual void flowViewControllerDidFinish(JurvanRegistrationFlowSuperViewController *flow) = 0;
};
