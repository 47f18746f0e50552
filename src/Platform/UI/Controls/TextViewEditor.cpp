/*
 * Turns typing, pasting, cutting, deleting and committed input method text into TextChange values
 * that pass through apply(). It asks the filter first, then edits the document and emits
 * userEdited(). Undo and redo are left to QTextEdit, as are cursor movement, selection and
 * copying.
 */
#include "Platform/UI/Controls/TextViewEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace pf {

TextViewEditor::TextViewEditor(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clicks and the tab key give no focus; it has to be set in code. The hidden scroll bars still
    // hold the scroll position.
    setFocusPolicy(Qt::NoFocus);
}

TextChange TextViewEditor::replacingSelection(const QString &replacement) const
{
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), replacement};
}

// Expects positions inside the document. A refused change returns false before anything is
// touched. The signal comes last, so listeners see the new text and the caret after it.
bool TextViewEditor::apply(const TextChange &change)
{
    if (m_filter && !m_filter(change))
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(change.location);
    cursor.setPosition(change.location + change.length, QTextCursor::KeepAnchor);
    cursor.insertText(change.replacement);
    setTextCursor(cursor);
    ensureCursorVisible();
    emit userEdited();
    return true;
}

// A selection is deleted as it is, whatever the direction. Otherwise the cursor selects one step:
// Backspace at 3 in "abc" asks for {2, 1, ""}. At the edge of the text nothing is selected, and no
// change is proposed.
bool TextViewEditor::deleteFromCursor(QTextCursor::MoveOperation direction)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.movePosition(direction, QTextCursor::KeepAnchor);
    if (!cursor.hasSelection())
        return false;
    return apply({cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), QString()});
}

void TextViewEditor::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        insertFromMimeData(QGuiApplication::clipboard()->mimeData());
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (textCursor().hasSelection()) {
            copy();
            apply(replacingSelection(QString()));
        }
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // The base class doesn't tell whether it undid anything, so the texts are compared.
        const QString before = toPlainText();
        QTextEdit::keyPressEvent(event);
        if (toPlainText() != before)
            emit userEdited();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        deleteFromCursor(QTextCursor::PreviousCharacter);
        return;
    case Qt::Key_Delete:
        deleteFromCursor(QTextCursor::NextCharacter);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        apply(replacingSelection(QStringLiteral("\n")));
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Shortcuts are kept from being typed as text.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !text.isEmpty() && text.at(0).isPrint()) {
        apply(replacingSelection(text));
        return;
    }
    QTextEdit::keyPressEvent(event); // moving the cursor, selecting, copying
}

void TextViewEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly() || (event->commitString().isEmpty() && event->replacementLength() == 0)) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    TextChange change = replacingSelection(event->commitString());
    // The start is relative to the caret: at 5, a start of -2 with length 2 replaces {3, 2}. An
    // existing selection takes precedence.
    if (event->replacementLength() > 0 && change.length == 0) {
        change.location += event->replacementStart();
        change.length = event->replacementLength();
    }
    apply(change);
    // The committed text has been dealt with; passing the original event on would insert it again.
    // The composition in progress still needs updating.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&preeditOnly);
}

void TextViewEditor::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    apply(replacingSelection(source->text()));
}

} // namespace pf
