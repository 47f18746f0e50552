#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QFont>
#include <QHash>

#include <list>
#include <memory>

class RichTextLayout;

// Laid-out texts kept for labels that show the same texts again and again (the rows of a list,
// reused as it scrolls back and forth): a label given a text that was laid out before, in the
// same font and at a width that layout serves, takes that layout instead of laying the text out
// again. The least recently used go first. GUI thread.
class RichTextLayoutCache
{
public:
    static constexpr int kSharedCapacity = 600;

    explicit RichTextLayoutCache(int capacity);
    RichTextLayoutCache(const RichTextLayoutCache &) = delete;
    RichTextLayoutCache &operator=(const RichTextLayoutCache &) = delete;

    // The one the emoji labels of the process share.
    static RichTextLayoutCache &shared();

    // A kept layout of an equal text that serves the width and line limit, or null.
    std::shared_ptr<const RichTextLayout> find(const AttributedText &text, const QFont &font, qreal width,
                                               int maxLines);
    void insert(const std::shared_ptr<const RichTextLayout> &layout);
    int count() const { return int(m_entries.size()); }
    // The least recently used beyond it go at once.
    void setCapacity(int capacity);
    void clear();

private:
    using Entries = std::list<std::shared_ptr<const RichTextLayout>>;

    static size_t keyOf(const AttributedText &text) { return qHash(text.string()); }
    void forget(Entries::iterator entry);

    int m_capacity;
    Entries m_entries; // most recently used first
    QMultiHash<size_t, Entries::iterator> m_byKey;
};
