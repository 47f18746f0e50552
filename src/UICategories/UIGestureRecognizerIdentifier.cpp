/*
 * Attaches a value to a gesture recogniser as a dynamic property, so it lives exactly as long as
 * the recogniser.
 */
#include "UICategories/UIGestureRecognizerIdentifier.h"

#include "Platform/UI/GestureRecognizer.h"

namespace {

const char *const identifierProperty = "UIGestureRecognizerIdentifier.identifier";

} // namespace

QVariant UIGestureRecognizerIdentifier::gestureRecognizerIdentifier(const pf::GestureRecognizer *recognizer)
{
    return recognizer ? recognizer->property(identifierProperty) : QVariant();
}

void UIGestureRecognizerIdentifier::setGestureRecognizerIdentifier(pf::GestureRecognizer *recognizer,
                                                                   const QVariant &identifier)
{
    // An invalid QVariant removes the dynamic property, after which the getter returns an invalid
    // value again.
    if (recognizer)
        recognizer->setProperty(identifierProperty, identifier);
}
