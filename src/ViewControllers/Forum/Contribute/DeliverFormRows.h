#pragma once

#include <QString>

class JVSDVendorsView;
class JVSDVendorsViewDelegate;
class JurvanHeaderFooterView;
class JurvanInsertContactView;

namespace pf {
class View;
} // namespace pf

// The post editors' rows that are theirs alone, as wide as the form: the "分享到" block and
// the contact row.
class DeliverFormRows
{
public:
    static constexpr qreal kContactRowHeight = 55;

    struct VendorsBlock
    {
        pf::View *container;
        JVSDVendorsView *vendors;
    };

    DeliverFormRows() = delete;

    // The header (none for null) over a band in skin "k" holding the white vendor row.
    static VendorsBlock vendorsBlock(qreal width, JurvanHeaderFooterView *header, JVSDVendorsViewDelegate *delegate);
    // The placeholder replaces the row's own when not empty.
    static JurvanInsertContactView *contactRow(qreal width, const QString &placeholder);
};
