/*
 * Holds the edited input in one process-wide record and tells the simulated keyboard when editing
 * begins and ends. An input first calls makeWayFor(), then began(), and later ended().
 */
#include "Platform/UI/Controls/FirstResponder.h"

#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextInputResponder.h"
#include "Platform/UI/View.h"

#include <QFocusEvent>

namespace pf {

namespace {

struct Current
{
    TextInputResponder *input = nullptr;
    QPointer<View> view; // notices the input's destruction
};

Current &state()
{
    static Current current;
    return current;
}

} // namespace

TextInputResponder *FirstResponder::current()
{
    Current &current = state();
    // The raw pointer outlives a destroyed input; the emptied QPointer shows that, and the record
    // is cleared before anyone uses it.
    if (current.input && !current.view)
        current = {};
    return current.input;
}

void FirstResponder::began(TextInputResponder *input)
{
    state() = {input, input ? input->responderView() : nullptr};
    SimulatedKeyboard::shared().inputDidBegin();
}

void FirstResponder::ended(TextInputResponder *input)
{
    // A late report from an input that has already been replaced must not clear its successor or
    // end the keyboard's session.
    if (current() != input)
        return;
    state() = {};
    SimulatedKeyboard::shared().inputDidEnd();
}

bool FirstResponder::makeWayFor(TextInputResponder *input)
{
    TextInputResponder *editing = current();
    return !editing || editing == input || editing->resignFirstResponder(false);
}

bool FirstResponder::focusLossEndsEditing(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    // Opening a popup, such as a context menu, does not end editing either.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool FirstResponder::endEditing(View *within, bool force)
{
    TextInputResponder *input = current();
    if (!input)
        return true;
    View *view = input->responderView();
    if (within && view && !view->isDescendantOf(within))
        return true;
    return input->resignFirstResponder(force);
}

} // namespace pf
