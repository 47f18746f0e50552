#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

#include <QValidator>

namespace pf {

// Puts a line editor's every user edit (typing, deleting, pasting, dropping, input methods)
// through a change filter before it shows: the editor offers the whole new text, the edit is
// worked out against the last text taken, and a refused edit is undone by the editor itself.
class TextChangeValidator : public QValidator
{
    Q_OBJECT

public:
    TextChangeValidator(const TextChangeFilter &filter, QObject *parent = nullptr);

    // The text now shown, after a change made in code (which is not filtered).
    void setCurrentText(const QString &text) { m_current = text; }

    State validate(QString &input, int &pos) const override;

private:
    const TextChangeFilter &m_filter;
    mutable QString m_current;
};

} // namespace pf
