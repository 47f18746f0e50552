#pragma once

#include <memory>

class JurvanFocusImageViewAdHelper;
class JurvanHeadline;

// Hears when an ad headline has joined the headlines to show (the carousel).
class JurvanFocusImageViewAdHelperDelegate
{
public:
    virtual ~JurvanFocusImageViewAdHelperDelegate() = default;

    virtual void adHelperDidLoadAnAdHeadline(JurvanFocusImageViewAdHelper *helper,
                                             const std::shared_ptr<JurvanHeadline> &headline)
    {
        (void)helper;
        (void)headline;
    }
};
