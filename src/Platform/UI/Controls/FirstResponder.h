#pragma once

#include <QPointer>

class QEvent;

namespace pf {

class TextInputResponder;
class View;

// Which text input is being edited: at most one in the process, as on the phone. Inputs report
// here when they begin and end editing; the simulated keyboard follows.
class FirstResponder
{
public:
    static TextInputResponder *current();
    // The input that begins editing; the one before must have resigned.
    static void began(TextInputResponder *input);
    static void ended(TextInputResponder *input);
    // Asks the input being edited, when it is another one, to end editing; answers whether
    // `input` may begin.
    static bool makeWayFor(TextInputResponder *input);
    // Whether an input's editor event is a loss of focus that ends editing: focus taken by
    // something other than our own inputs; a window that only loses activation keeps it.
    static bool focusLossEndsEditing(const QEvent *event);
    // Ends editing of the input being edited when it lies within the view (any view when null);
    // answers whether nothing within it is being edited afterwards.
    static bool endEditing(View *within, bool force);
};

} // namespace pf
