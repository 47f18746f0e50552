#pragma once

#include <QRectF>

class JVSDTextView;

// What the growing input bar tells and asks its owner. The return and the begin-editing
// question must be answered; the rest is optional.
class JVSDTextViewDelegate
{
public:
    virtual ~JVSDTextViewDelegate() = default;

    // The return key while the bar takes no line breaks.
    virtual void jurvanTextViewDidReturn(JVSDTextView *textView) = 0;
    virtual bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) = 0;
    // The text view was asked to begin editing.
    virtual void jurvantextViewDidBeginEditing(JVSDTextView *textView) { (void)textView; }
    virtual void jurvantextViewDidEndEditing(JVSDTextView *textView) { (void)textView; }
    // Before the bar's frame changes (growth or keyboard), with the animation's length.
    virtual void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration)
    {
        (void)textView;
        (void)frame;
        (void)duration;
    }
    // Once the frame change has finished (not after an interrupted animation).
    virtual void jurvanTextViewDidMoveTo(JVSDTextView *textView, const QRectF &frame, double duration)
    {
        (void)textView;
        (void)frame;
        (void)duration;
    }
    // Before a growth step; false keeps the frame.
    virtual bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame)
    {
        (void)textView;
        (void)frame;
        return true;
    }
    // An edit was refused for the length limit; the answer changes nothing.
    virtual bool jurvanTextViewDidReachLimitedLength(JVSDTextView *textView)
    {
        (void)textView;
        return false;
    }
    virtual void jurvanTextViewDidChange(JVSDTextView *textView) { (void)textView; }
};
