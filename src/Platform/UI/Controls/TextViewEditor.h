#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

#include <QTextEdit>

#include <functional>

namespace pf {

// The editor inside a text view: plain text whose every user edit (typed text, return,
// deletion, cut, paste, drop, input-method commits) is offered to a filter as a change before
// it is made. Undo and redo are not filtered.
class TextViewEditor : public QTextEdit
{
    Q_OBJECT

public:
    using Filter = std::function<bool(const TextChange &change)>;

    explicit TextViewEditor(QWidget *parent = nullptr);

    void setFilter(Filter filter) { m_filter = std::move(filter); }

signals:
    // A user edit was made (not a text set in code).
    void userEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool apply(const TextChange &change);
    TextChange replacingSelection(const QString &replacement) const;
    bool deleteFromCursor(QTextCursor::MoveOperation direction);

    Filter m_filter;
};

} // namespace pf
