/*
 * Wraps a line editor in a control that decides when editing starts and stops. Taps on the editor
 * are caught by the event filter, and touches on the control come through tracking; both feed
 * m_tap, which leads to becomeFirstResponder(). The m_editing flag is the state the rest depends
 * on: it gates the editor's mouse events, the clear button and the reaction to lost focus. User
 * edits pass the validator first, and only then reach userDidEdit().
 */
#include "Platform/UI/Controls/TextField.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextChangeValidator.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pf {

namespace {

// Text is centred vertically in each case, and an alignment other than centre or right falls back
// to left.
Qt::Alignment editorAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

qreal horizontalPadding(TextField::BorderStyle style)
{
    switch (style) {
    case TextField::BorderStyle::RoundedRect: return 7;
    case TextField::BorderStyle::Line:
    case TextField::BorderStyle::Bezel: return 4;
    default: return 0;
    }
}

} // namespace

TextField::TextField(QWidget *parent) : Control(parent)
{
    init();
}

TextField::TextField(const QRectF &frame, QWidget *parent) : Control(frame, parent)
{
    init();
}

TextField::~TextField()
{
    // The editor goes first, quietly: its last focus and text signals must not reach a field
    // that is half destroyed.
    m_editor->removeEventFilter(this);
    disconnect(m_editor, nullptr, this, nullptr);
    delete m_editor;
    // A field destroyed while editing reports to the first-responder bookkeeping alone;
    // finishEditing() is not run, so the delegate, actions and notification are skipped.
    if (m_editing)
        FirstResponder::ended(this);
}

void TextField::init()
{
    m_font = Font::system(17);
    m_editor = new QLineEdit(this);
    m_editor->setFrame(false);
    // Clicks and the Tab key cannot focus the editor; focus comes from the explicit setFocus() in
    // becomeFirstResponder().
    m_editor->setFocusPolicy(Qt::NoFocus);
    m_editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_editor->installEventFilter(this);
    m_editor->show(); // a child made under a shown view is not shown by itself
    m_filter.setAsk([this](const TextChange &change) {
        // The delegate is looked up at each edit, so replacing it needs no new filter. Without
        // one, the edit is allowed.
        TextFieldDelegate *delegate = m_delegate.get();
        return !delegate || delegate->textFieldShouldChangeCharacters(this, change);
    });
    m_validator = new TextChangeValidator(m_filter, this);
    m_editor->setValidator(m_validator);
    // textChanged fires for changes from code as well as from the user, which keeps the
    // validator's baseline equal to the shown text. textEdited, connected next, leaves out
    // setText().
    connect(m_editor, &QLineEdit::textChanged, this, [this](const QString &text) { m_validator->setCurrentText(text); });
    connect(m_editor, &QLineEdit::textEdited, this, &TextField::userDidEdit);
    connect(m_editor, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    applyLook();
}

void TextField::setDelegate(TextFieldDelegate *delegate)
{
    m_delegate = delegate;
}

QString TextField::text() const
{
    return m_editor->text();
}

void TextField::setText(const QString &text)
{
    // The baseline moves first, so the validator sees an unchanged text and accepts it without
    // consulting the length limit or the delegate.
    m_validator->setCurrentText(text);
    m_editor->setText(text);
}

QString TextField::placeholder() const
{
    return m_editor->placeholderText();
}

void TextField::setPlaceholder(const QString &placeholder)
{
    m_editor->setPlaceholderText(placeholder);
}

void TextField::setPlaceholderColor(const QColor &color)
{
    m_placeholderColor = color;
    applyLook();
}

void TextField::setFont(const QFont &font)
{
    m_font = font;
    applyLook();
}

void TextField::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyLook();
}

void TextField::setTextAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    applyLook();
}

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    // The style sets the side padding as well as the border, so the editor has to be placed again
    // besides the repaint.
    setNeedsLayout();
    update();
}

void TextField::setClearButtonMode(ViewMode mode)
{
    m_clearButtonMode = mode;
    applyClearButton();
}

// The result depends on m_editing, so this must run again after each change of that flag.
void TextField::applyClearButton()
{
    const bool shows = m_clearButtonMode == ViewMode::Always
        || (m_clearButtonMode == ViewMode::WhileEditing && m_editing)
        || (m_clearButtonMode == ViewMode::UnlessEditing && !m_editing);
    m_editor->setClearButtonEnabled(shows);
}

void TextField::setSecureTextEntry(bool secure)
{
    m_secure = secure;
    applyLook();
}

void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    applyLook();
}

void TextField::applyLook()
{
    QPalette palette = m_editor->palette();
    // A transparent base lets the background painted by draw() show behind the text.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, m_textColor);
    palette.setColor(QPalette::PlaceholderText, m_placeholderColor);
    m_editor->setPalette(palette);
    m_editor->setFont(m_font);
    m_editor->setAlignment(editorAlignment(m_alignment));
    m_editor->setEchoMode(m_secure ? QLineEdit::Password : QLineEdit::Normal);
    m_editor->setInputMethodHints(keyboardInputHints(m_keyboardType, m_secure));
}

bool TextField::becomeFirstResponder()
{
    if (m_editing)
        return true;
    if (!isEnabled())
        return false;
    if (TextFieldDelegate *delegate = m_delegate.get(); delegate && !delegate->textFieldShouldBeginEditing(this))
        return false;
    // Asked last, so a disabled field or a refusing delegate stops the attempt before another
    // input is asked to give way.
    if (!FirstResponder::makeWayFor(this))
        return false;
    // Set before focus moves and callbacks run, so a nested becomeFirstResponder() returns at once
    // instead of beginning a second time.
    m_editing = true;
    applyClearButton();
    m_editor->setFocus(Qt::OtherFocusReason);
    if (TextFieldDelegate *delegate = m_delegate.get())
        delegate->textFieldDidBeginEditing(this);
    sendActionsForControlEvents(EditingDidBegin);
    NotificationCenter::defaultCenter().post(TextDidBeginEditingNotification, QVariant::fromValue(this));
    FirstResponder::began(this);
    return true;
}

bool TextField::resignFirstResponder(bool force)
{
    if (!m_editing)
        return true;
    // With force set the delegate is not asked at all, though finishEditing() still tells it that
    // editing ended.
    if (TextFieldDelegate *delegate = m_delegate.get(); !force && delegate && !delegate->textFieldShouldEndEditing(this))
        return false;
    // Cleared before the focus is dropped: the focus-out event passes through eventFilter(), which
    // would otherwise resign again and report the end twice.
    m_editing = false;
    applyClearButton();
    if (m_editor->hasFocus())
        m_editor->clearFocus();
    finishEditing();
    return true;
}

// Reports in the same order as the beginning: delegate, actions, notification, then the
// bookkeeping.
void TextField::finishEditing()
{
    if (TextFieldDelegate *delegate = m_delegate.get())
        delegate->textFieldDidEndEditing(this);
    sendActionsForControlEvents(EditingDidEnd);
    NotificationCenter::defaultCenter().post(TextDidEndEditingNotification, QVariant::fromValue(this));
    FirstResponder::ended(this);
}

void TextField::userDidEdit()
{
    sendActionsForControlEvents(EditingChanged);
    NotificationCenter::defaultCenter().post(TextDidChangeNotification, QVariant::fromValue(this));
}

void TextField::returnPressed()
{
    if (TextFieldDelegate *delegate = m_delegate.get(); delegate && !delegate->textFieldShouldReturn(this))
        return;
    // Without an action for this event, Return leaves the field editing. With one, the action runs
    // first, and the delegate can still refuse the resign that follows.
    if (!hasActionsForControlEvents(EditingDidEndOnExit))
        return;
    sendActionsForControlEvents(EditingDidEndOnExit);
    resignFirstResponder(false);
}

bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return Control::eventFilter(watched, event);
    // Until editing begins the editor takes no touch: no caret, no selection under a drag.
    if (!m_editing && EditingTap::isMouseEvent(event)) {
        // The tap that starts editing also places the caret at the character under it; later mouse
        // events go to the editor itself.
        if (m_tap.follow(event, this, m_editor) && becomeFirstResponder())
            m_editor->setCursorPosition(m_editor->cursorPositionAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    }
    // The focus is already going, so the resign is forced and the delegate cannot veto it. The
    // event still reaches the editor.
    if (m_editing && FirstResponder::focusLossEndsEditing(event))
        resignFirstResponder(true);
    return false;
}

bool TextField::beginTracking(const QPointF &point)
{
    m_tap.press(point);
    return true;
}

void TextField::continueTracking(const QPointF &point)
{
    m_tap.move(point);
}

void TextField::endTracking(const QPointF &point, bool inside)
{
    Q_UNUSED(inside);
    // The tap tracker alone decides whether the release counts; the inside flag plays no part.
    if (m_tap.release(point))
        becomeFirstResponder();
}

void TextField::touchesCancelled()
{
    m_tap.cancel();
    Control::touchesCancelled();
}

QRectF TextField::textRectForBounds(const QRectF &bounds) const
{
    // A rounded field 200 wide loses 7 on each side, leaving 186 for the text.
    const qreal padding = horizontalPadding(m_borderStyle);
    return bounds.adjusted(padding, 0, -padding, 0);
}

void TextField::layoutSubviews()
{
    // The rectangle comes from a virtual method, so a subclass can move the text without
    // overriding the layout. It is then rounded to whole pixels for the editor.
    const QRectF rect = textRectForBounds(bounds());
    m_editor->setGeometry(QRectF(pointToWidget(rect.topLeft()), rect.size()).toRect());
}

QSizeF TextField::sizeThatFits(const QSizeF &size) const
{
    const qreal padding = m_borderStyle == BorderStyle::RoundedRect ? 12 : 0;
    // The offered width is kept and its height ignored. A line height of 20.3 gives 21, or 33 with
    // the rounded border.
    return QSizeF(size.width(), std::ceil(Font::lineHeight(m_font)) + padding);
}

void TextField::draw(QPainter &painter)
{
    // Half a point of inset keeps the 1-wide outline wholly within the bounds instead of half
    // outside them.
    const QRectF rect = bounds().adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (m_borderStyle) {
    case BorderStyle::RoundedRect:
        painter.setPen(QPen(QColor(204, 204, 204), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(rect, 5, 5);
        break;
    case BorderStyle::Line:
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect);
        break;
    case BorderStyle::Bezel:
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawRect(rect);
        break;
    case BorderStyle::None:
        break;
    }
}

QWidget *TextField::keyReceiver()
{
    return m_editor;
}

} // namespace pf
