#pragma once

#include "Platform/UI/Controls/TextInputTraits.h"

class QWidget;

namespace pf {

class View;

// What the first-responder bookkeeping needs of a text input (text fields and text views).
class TextInputResponder
{
public:
    virtual ~TextInputResponder() = default;

    // A forced resign ends editing even when the input's delegate would keep it.
    virtual bool resignFirstResponder(bool force) = 0;
    virtual View *responderView() = 0;
    // The widget that takes the input's key presses, physical or from the simulated keyboard.
    virtual QWidget *keyReceiver() = 0;
    // A panel the keyboard shows in place of its keys while this input is edited, or nullptr.
    virtual View *inputView() const { return nullptr; }
    // The keys the keyboard opens on for this input.
    virtual KeyboardType keyboardType() const { return KeyboardType::Default; }
};

} // namespace pf
