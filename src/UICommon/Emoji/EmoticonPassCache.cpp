#include "UICommon/Emoji/EmoticonPassCache.h"

#include <QCache>

namespace {

constexpr qsizetype kTexts = 2048;
// Passes of one text under different terms, newest first.
constexpr qsizetype kPassesPerText = 4;

struct Kept
{
    EmoticonPassTerms terms;
    std::shared_ptr<const EmoticonPass> pass;
};
using KeptPasses = QList<Kept>;

QCache<QString, KeptPasses> &cache()
{
    thread_local QCache<QString, KeptPasses> passes(kTexts);
    return passes;
}

} // namespace

std::shared_ptr<const EmoticonPass> EmoticonPassCache::find(const QString &text, const EmoticonPassTerms &terms)
{
    if (const KeptPasses *kept = cache().object(text)) {
        for (const Kept &one : *kept) {
            if (one.terms == terms)
                return one.pass;
        }
    }
    return nullptr;
}

void EmoticonPassCache::insert(const QString &text, const EmoticonPassTerms &terms,
                               std::shared_ptr<const EmoticonPass> pass)
{
    auto *forText = new KeptPasses{{terms, std::move(pass)}};
    if (const KeptPasses *kept = cache().object(text))
        *forText += kept->first(std::min(kept->size(), kPassesPerText - 1));
    cache().insert(text, forText);
}
