/*
 * Transcribes a text through one shared ICU transliterator, then drops the blanks left between
 * syllables; without a transliterator the text only loses its blanks and is put in lower case.
 */
#include "App/Shell/MultiApp/LatinTranscription.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

icu::Transliterator *transliterator()
{
    // Made on the first call; a failed creation is kept as null, so it is not tried again.
    static const std::unique_ptr<icu::Transliterator> shared = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8("Han-Latin; Latin-ASCII; Lower"), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return shared.get();
}

} // namespace

QString LatinTranscription::of(const QString &text)
{
    icu::UnicodeString unicode(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    if (icu::Transliterator *latin = transliterator())
        latin->transliterate(unicode);
    QString result(reinterpret_cast<const QChar *>(unicode.getBuffer()), unicode.length());
    result.remove(QLatin1Char(' '));
    return result.toLower();
}
