#pragma once

#include <Qt>

namespace pf {

// The kind of keyboard and return key an input asks for; the phone's values. They shape the
// simulated keyboard's hints; physical keys type whatever they type.
enum class KeyboardType { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4,
                          PhonePad = 5, NamePhonePad = 6, EmailAddress = 7, DecimalPad = 8 };
enum class ReturnKeyType { Default = 0, Go = 1, Google = 2, Join = 3, Next = 4, Route = 5, Search = 6, Send = 7,
                           Yahoo = 8, Done = 9, EmergencyCall = 10 };

// What an editor tells the input method about a keyboard type (a secure entry hides and
// remembers nothing).
Qt::InputMethodHints keyboardInputHints(KeyboardType type, bool secure = false);

} // namespace pf
