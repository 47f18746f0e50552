#pragma once

#include <QString>

// A name in Latin letters, as a search matches it: Chinese characters as their Mandarin
// pronunciation without tones, other scripts as their closest ASCII letters, in lower case
// without blanks ("云溪生活·城关" → "yunxishenghuo·chengguan"). ICU's transliteration; GUI
// thread (the transliterator is made once and kept).
class LatinTranscription
{
public:
    LatinTranscription() = delete;

    static QString of(const QString &text);
};
