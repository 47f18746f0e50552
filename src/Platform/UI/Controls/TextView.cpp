/*
 * Wraps a TextViewEditor and a placeholder label in a view with the phone's editing behavior. A
 * tap caught in eventFilter() leads to becomeFirstResponder(), which asks the delegate, gives the
 * editor focus and announces the start; resignFirstResponder() mirrors it. User edits pass the
 * filter set in init() before the document changes, then arrive at userDidEdit(). The m_editing
 * flag ties this together: it decides whether taps are held back, selection changes reported and
 * focus losses acted on.
 */
#include "Platform/UI/Controls/TextView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>
#include <memory>

namespace pf {

namespace {

Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter;
    case TextAlignment::Right: return Qt::AlignRight;
    case TextAlignment::Justified: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// With the default inset of 0, 8, 0, 8 the frame margins become 5 left and right and 8 above and
// below. The document's own margin is cleared so that it adds nothing to them.
void setFrameMargins(QTextDocument *document, const QMarginsF &inset)
{
    document->setDocumentMargin(0);
    QTextFrameFormat format = document->rootFrame()->frameFormat();
    format.setTopMargin(inset.top());
    format.setBottomMargin(inset.bottom());
    format.setLeftMargin(inset.left() + TextView::kLineFragmentPadding);
    format.setRightMargin(inset.right() + TextView::kLineFragmentPadding);
    document->rootFrame()->setFrameFormat(format);
}

} // namespace

TextView::TextView(QWidget *parent) : View(parent)
{
    init();
}

TextView::TextView(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

// The editor is deleted here rather than left to the parent's cleanup, and only after its filters
// and signals are cut, so that its last events don't reach a partly destroyed view. A view
// destroyed while editing gives up its first responder role without telling the delegate.
TextView::~TextView()
{
    m_editor->removeEventFilter(this);
    m_editor->viewport()->removeEventFilter(this);
    disconnect(m_editor, nullptr, this, nullptr);
    delete m_editor;
    if (m_editing)
        FirstResponder::ended(this);
}

void TextView::init()
{
    m_font = Font::system(12);
    setBackgroundColor(Qt::white);
    m_editor = new TextViewEditor(this);
    m_editor->installEventFilter(this);
    m_editor->viewport()->installEventFilter(this);
    m_editor->show(); // a child made under a shown view is not shown by itself
    // The view's own filter decides first; the delegate is asked only about changes that pass it.
    // The text handed over is the one before the change.
    m_editor->setFilter([this](const TextChange &change) {
        if (!m_filter.allows(m_editor->toPlainText(), change))
            return false;
        TextViewDelegate *delegate = m_delegate.get();
        return !delegate || delegate->textViewShouldChangeText(this, change);
    });
    connect(m_editor, &TextViewEditor::userEdited, this, &TextView::userDidEdit);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, [this] {
        if (TextViewDelegate *delegate = m_delegate.get(); delegate && m_editing)
            delegate->textViewDidChangeSelection(this);
    });
    m_placeholder = new Label(this);
    m_placeholder->setNumberOfLines(0);
    m_placeholder->setTextColor(QColor(199, 199, 205));
    // Both the editor and the placeholder must exist by now, since applyLook() styles the two
    // together.
    applyLook();
    applyContainerInset();
}

void TextView::setDelegate(TextViewDelegate *delegate)
{
    m_delegate = delegate;
}

QString TextView::text() const
{
    return m_editor->toPlainText();
}

void TextView::setText(const QString &text)
{
    m_editor->setPlainText(text);
    // A new text takes the view's alignment, and its insets: the document makes its root frame
    // anew, without them.
    applyLook();
    applyContainerInset();
    // Setting plain text does not emit userEdited(), so the placeholder has to be brought up to
    // date by hand.
    updatePlaceholder();
}

QString TextView::placeholder() const
{
    return m_placeholder->text();
}

void TextView::setPlaceholder(const QString &placeholder)
{
    m_placeholder->setText(placeholder);
    setNeedsLayout();
    updatePlaceholder();
}

void TextView::setPlaceholderColor(const QColor &color)
{
    m_placeholder->setTextColor(color);
}

void TextView::setFont(const QFont &font)
{
    m_font = font;
    applyLook();
}

void TextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyLook();
}

void TextView::setTextAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    applyLook();
}

void TextView::setEditable(bool editable)
{
    m_editable = editable;
    m_editor->setReadOnly(!editable);
    // Forced, so the delegate can't keep the editing going, though it is still told that it ended.
    if (!editable)
        resignFirstResponder(true);
}

void TextView::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    m_editor->setInputMethodHints(keyboardInputHints(type));
}

void TextView::applyLook()
{
    QPalette palette = m_editor->palette();
    // The view paints the background; an opaque base would cover it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, m_textColor);
    m_editor->setPalette(palette);
    m_editor->setFont(m_font);
    m_editor->document()->setDefaultFont(m_font);
    // The document's present option is changed rather than replaced, which keeps its other
    // settings.
    QTextOption option = m_editor->document()->defaultTextOption();
    option.setAlignment(qtAlignment(m_alignment));
    m_editor->document()->setDefaultTextOption(option);
    m_placeholder->setFont(m_font);
    m_placeholder->setTextAlignment(m_alignment);
    setNeedsLayout();
}

void TextView::setTextContainerInset(const QMarginsF &inset)
{
    m_containerInset = inset;
    applyContainerInset();
}

void TextView::applyContainerInset()
{
    setFrameMargins(m_editor->document(), m_containerInset);
    setNeedsLayout();
}

TextRange TextView::selectedRange() const
{
    const QTextCursor cursor = m_editor->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void TextView::setSelectedRange(const TextRange &range)
{
    // The character count includes the final paragraph mark: "abc" counts 4, so the last valid
    // position is 3. There the range {2, 5} selects from 2 to 3, and {10, 1} becomes a caret at 3.
    const int end = m_editor->document()->characterCount() - 1;
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(std::clamp(range.location, 0, end));
    cursor.setPosition(std::clamp(range.location + range.length, 0, end), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

QSizeF TextView::contentSize() const
{
    // The editor takes its width at the next layout pass; the text is measured at the view's
    // width now.
    m_editor->document()->setTextWidth(bounds().width());
    return QSizeF(bounds().width(), std::ceil(m_editor->document()->size().height()));
}

QPointF TextView::contentOffset() const
{
    return QPointF(0, m_editor->verticalScrollBar()->value());
}

void TextView::setContentOffset(const QPointF &offset)
{
    m_editor->verticalScrollBar()->setValue(int(std::lround(offset.y())));
}

// The editor can only scroll to its caret, so the caret visits the end of the range and the
// earlier selection is put back. It is the end of a long range that gets shown.
void TextView::scrollRangeToVisible(const TextRange &range)
{
    const TextRange kept = selectedRange();
    setSelectedRange({range.location + range.length, 0});
    m_editor->ensureCursorVisible();
    setSelectedRange(kept);
}

QRectF TextView::caretRect(int position) const
{
    // Works on a copy of the cursor, so asking about another position doesn't move the caret.
    QTextCursor cursor = m_editor->textCursor();
    if (position >= 0)
        cursor.setPosition(std::clamp(position, 0, m_editor->document()->characterCount() - 1));
    const QRect inViewport = m_editor->cursorRect(cursor);
    const QPoint inView = m_editor->viewport()->mapTo(this, inViewport.topLeft());
    return QRectF(pointFromWidget(inView), QSizeF(inViewport.size()));
}

void TextView::reloadInputViews()
{
    if (m_editing)
        SimulatedKeyboard::shared().reloadInputViews();
}

// All refusals come before any state changes. The flag is set before focus and the announcements,
// so a call made from one of them finds editing begun and returns at once. The delegate is fetched
// anew each time, since a callback may have replaced it.
bool TextView::becomeFirstResponder()
{
    if (m_editing)
        return true;
    if (!m_editable)
        return false;
    if (TextViewDelegate *delegate = m_delegate.get(); delegate && !delegate->textViewShouldBeginEditing(this))
        return false;
    if (!FirstResponder::makeWayFor(this))
        return false;
    m_editing = true;
    m_editor->setFocus(Qt::OtherFocusReason);
    if (TextViewDelegate *delegate = m_delegate.get())
        delegate->textViewDidBeginEditing(this);
    NotificationCenter::defaultCenter().post(TextDidBeginEditingNotification, QVariant::fromValue(this));
    FirstResponder::began(this);
    return true;
}

bool TextView::resignFirstResponder(bool force)
{
    if (!m_editing)
        return true;
    if (TextViewDelegate *delegate = m_delegate.get(); !force && delegate && !delegate->textViewShouldEndEditing(this))
        return false;
    // Must be cleared before the focus is: the focus loss comes back through eventFilter(), which
    // would otherwise resign a second time.
    m_editing = false;
    if (m_editor->hasFocus())
        m_editor->clearFocus();
    if (TextViewDelegate *delegate = m_delegate.get())
        delegate->textViewDidEndEditing(this);
    NotificationCenter::defaultCenter().post(TextDidEndEditingNotification, QVariant::fromValue(this));
    FirstResponder::ended(this);
    return true;
}

void TextView::userDidEdit()
{
    updatePlaceholder();
    if (TextViewDelegate *delegate = m_delegate.get())
        delegate->textViewDidChange(this);
    NotificationCenter::defaultCenter().post(TextDidChangeNotification, QVariant::fromValue(this));
}

void TextView::updatePlaceholder()
{
    // The label is hidden when there is text to show or no placeholder to display.
    m_placeholder->setHidden(!m_editor->document()->isEmpty() || m_placeholder->text().isEmpty());
}

bool TextView::eventFilter(QObject *watched, QEvent *event)
{
    // Until editing begins the editor takes no touch: no caret, no selection under a drag.
    if (watched == m_editor->viewport() && !m_editing && m_editable && EditingTap::isMouseEvent(event)) {
        // The caret goes where the finger lifted, but only if editing was allowed to begin.
        if (m_tap.follow(event, this, m_editor->viewport()) && becomeFirstResponder())
            m_editor->setTextCursor(m_editor->cursorForPosition(static_cast<QMouseEvent *>(event)->position().toPoint()));
        // Swallowed whether or not editing began, so the editor never acts on these events itself.
        return true;
    }
    // The focus is already going, so the delegate is not asked for permission. The event still
    // travels on below.
    if (watched == m_editor && m_editing && FirstResponder::focusLossEndsEditing(event))
        resignFirstResponder(true);
    return View::eventFilter(watched, event);
}

void TextView::touchesCancelled()
{
    // Without this, a release after the cancellation could still count as a tap and begin editing.
    m_tap.cancel();
    View::touchesCancelled();
}

bool TextView::gestureRecognizerShouldBegin(GestureRecognizer *recognizer)
{
    // A view that can't be edited leaves the tap to the enclosing view.
    if (m_editable && TapGestureRecognizer::isEnclosingSingleTap(recognizer, this))
        return false;
    return View::gestureRecognizerShouldBegin(recognizer);
}

void TextView::layoutSubviews()
{
    m_editor->setGeometry(QRectF(pointToWidget(bounds().topLeft()), bounds().size()).toRect());
    // Uses the same inset and padding as the document's frame, so the placeholder lies where the
    // text will start. With default insets and bounds 200 wide, it begins at 5 and is 190 wide.
    const qreal left = m_containerInset.left() + kLineFragmentPadding;
    const qreal width = std::max<qreal>(0, bounds().width() - left - m_containerInset.right() - kLineFragmentPadding);
    const QSizeF placeholder = m_placeholder->sizeThatFits(QSizeF(width, 0));
    m_placeholder->setFrame(QRectF(bounds().left() + left, bounds().top() + m_containerInset.top(), width,
                                   placeholder.height()));
}

QSizeF TextView::sizeThatFits(const QSizeF &size) const
{
    // Measured on a copy, because setting the width on the live document would wrap the shown text
    // anew.
    const std::unique_ptr<QTextDocument> measured(m_editor->document()->clone());
    measured->setTextWidth(size.width());
    return QSizeF(size.width(), std::ceil(measured->size().height()));
}

QWidget *TextView::keyReceiver()
{
    return m_editor;
}

} // namespace pf
