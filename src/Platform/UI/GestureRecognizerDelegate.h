#pragma once

namespace pf {

class GestureRecognizer;
struct Touch;

// Lets an owner veto or combine recognisers; every answer has the platform's default.
class GestureRecognizerDelegate
{
public:
    virtual ~GestureRecognizerDelegate() = default;

    virtual bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer)
    {
        (void)recognizer;
        return true;
    }
    virtual bool gestureRecognizerShouldReceiveTouch(GestureRecognizer *recognizer, const Touch &touch)
    {
        (void)recognizer;
        (void)touch;
        return true;
    }
    virtual bool gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer *recognizer,
                                                                GestureRecognizer *other)
    {
        (void)recognizer;
        (void)other;
        return false;
    }
};

} // namespace pf
