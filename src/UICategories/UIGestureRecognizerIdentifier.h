#pragma once

#include <QVariant>

namespace pf {
class GestureRecognizer;
} // namespace pf

// Any value a screen wants to tell its recognisers apart by.
class UIGestureRecognizerIdentifier
{
public:
    UIGestureRecognizerIdentifier() = delete;

    // Invalid when none was set.
    static QVariant gestureRecognizerIdentifier(const pf::GestureRecognizer *recognizer);
    static void setGestureRecognizerIdentifier(pf::GestureRecognizer *recognizer, const QVariant &identifier);
};
