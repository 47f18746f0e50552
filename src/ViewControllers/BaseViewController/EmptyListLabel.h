#pragma once

#include "Platform/UI/Controls/Label.h"

#include <QString>

namespace pf {
class TableView;
} // namespace pf

// The line an answered, empty list shows at the top of its table, under the table's header.
// A list still loading its first page, or holding rows, shows nothing. It counts the rows each
// time the table does, so a list emptied by a deletion says so as well.
class EmptyListLabel : public pf::Label
{
    Q_OBJECT

public:
    static inline const QString DefaultText = QStringLiteral("暂无内容");
    static constexpr qreal kHeight = 64;

    explicit EmptyListLabel(pf::TableView *table, const QString &text = DefaultText);

    // The list's first page came back (or failed): from now on an empty table says so.
    void listAnswered();
    bool isAnswered() const { return m_answered; }

private:
    void followRows();
    int rowCount() const;

    pf::TableView *m_table; // its parent
    bool m_answered = false;
};
