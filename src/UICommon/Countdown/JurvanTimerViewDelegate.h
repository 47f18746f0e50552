#pragma once

// Told when a countdown bar reaches zero; both calls are optional.
class JurvanTimerViewDelegate
{
public:
    virtual ~JurvanTimerViewDelegate() = default;

    // A countdown to the start of the sale (type 0) ended.
    virtual void startTimerIsOver() {}
    // A countdown of any other type ended.
    virtual void endtTimerIsOver() {}
};
