/*
 * Finds a kept layout that serves the request, or makes one and puts it first in its text's list.
 * The cache is per thread, so it needs no lock, and callers share ownership of what they get.
 */
#include "Platform/UI/Controls/TextLayoutCache.h"

#include <QCache>
#include <QList>

namespace pf {

namespace {

constexpr qsizetype kTexts = 2048;
// Layouts of one text under different terms (widths, fonts), newest first.
constexpr qsizetype kLayoutsPerText = 4;

using Layouts = QList<std::shared_ptr<const TextLayout>>;

} // namespace

std::shared_ptr<const TextLayout> TextLayoutCache::layout(const QString &text, const TextLayout::Options &options,
                                                          qreal width)
{
    thread_local QCache<QString, Layouts> cache(kTexts);
    Layouts *kept = cache.object(text);
    if (kept) {
        for (const auto &layout : std::as_const(*kept)) {
            if (layout->serves(text, options, width))
                return layout;
        }
    }
    auto made = std::make_shared<const TextLayout>(text, options, width);
    // Built before insert(), which deletes the old list. At most three older layouts follow the
    // new one.
    auto *forText = new Layouts{made};
    if (kept)
        *forText += kept->first(std::min(kept->size(), kLayoutsPerText - 1));
    cache.insert(text, forText);
    return made;
}

} // namespace pf
