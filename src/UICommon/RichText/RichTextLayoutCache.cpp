#include "UICommon/RichText/RichTextLayoutCache.h"

#include "UICommon/RichText/RichTextLayout.h"

#include <algorithm>

RichTextLayoutCache::RichTextLayoutCache(int capacity) : m_capacity(std::max(1, capacity)) {}

RichTextLayoutCache &RichTextLayoutCache::shared()
{
    static RichTextLayoutCache cache(kSharedCapacity);
    return cache;
}

std::shared_ptr<const RichTextLayout> RichTextLayoutCache::find(const AttributedText &text, const QFont &font,
                                                                qreal width, int maxLines)
{
    const size_t key = keyOf(text);
    for (auto it = m_byKey.constFind(key); it != m_byKey.cend() && it.key() == key; ++it) {
        const Entries::iterator entry = it.value();
        const RichTextLayout &layout = **entry;
        if (layout.defaultFont() == font && layout.servesWidth(width, maxLines) && *layout.text() == text) {
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return *entry;
        }
    }
    return nullptr;
}

void RichTextLayoutCache::insert(const std::shared_ptr<const RichTextLayout> &layout)
{
    if (!layout)
        return;
    m_entries.push_front(layout);
    m_byKey.insert(keyOf(*layout->text()), m_entries.begin());
    setCapacity(m_capacity);
}

void RichTextLayoutCache::setCapacity(int capacity)
{
    m_capacity = std::max(1, capacity);
    while (int(m_entries.size()) > m_capacity)
        forget(std::prev(m_entries.end()));
}

void RichTextLayoutCache::forget(Entries::iterator entry)
{
    m_byKey.remove(keyOf(*(*entry)->text()), entry);
    m_entries.erase(entry);
}

void RichTextLayoutCache::clear()
{
    m_byKey.clear();
    m_entries.clear();
}
