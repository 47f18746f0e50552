/*
 * Combines a keyboard type and the secure flag into Qt input hints: a secure number pad gets the
 * hidden-text hints and digits only, while a type without its own case adds nothing to the secure
 * hints.
 */
#include "Platform/UI/Controls/TextInputTraits.h"

namespace pf {

Qt::InputMethodHints keyboardInputHints(KeyboardType type, bool secure)
{
    Qt::InputMethodHints hints = secure ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                                        : Qt::ImhNone;
    switch (type) {
    case KeyboardType::NumberPad: return hints | Qt::ImhDigitsOnly;
    case KeyboardType::DecimalPad: return hints | Qt::ImhFormattedNumbersOnly;
    case KeyboardType::PhonePad: return hints | Qt::ImhDialableCharactersOnly;
    case KeyboardType::EmailAddress: return hints | Qt::ImhEmailCharactersOnly;
    case KeyboardType::URL: return hints | Qt::ImhUrlCharactersOnly;
    default: return hints;
    }
}

} // namespace pf
