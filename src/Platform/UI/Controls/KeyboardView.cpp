/*
 * Works out the list of keys from the current bounds, input type and page, and uses that one list
 * for both drawing and hit testing, so a tap lands on the key that was painted there. The list is
 * built anew on each request, so a resize or page change leaves nothing stale. When a touch ends,
 * endTracking() looks up the key under the point and hands it to press(). That either flips the
 * page or sends a key press to the widget of the input being edited.
 */
#include "Platform/UI/Controls/KeyboardView.h"

#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextInputResponder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

namespace pf {

namespace {

// All keyboard rows are placed from these values: four rows end at 12 + 4 * 42 + 3 * 12 = 216 from
// the top.
constexpr qreal kKeyGap = 6;
constexpr qreal kRowHeight = 42;
constexpr qreal kTopMargin = 12;
constexpr qreal kRowGap = 12;

// Each string is a row and each character a key that serves as both its label and the text it
// types. The two pages need exactly three rows, because keys() puts delete in the third row and
// the space bar in a fourth at fixed positions. Pad rows need three characters, since padKeys()
// reads three columns.
const QStringList letterRows{QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
const QStringList digitRows{QStringLiteral("1234567890"), QStringLiteral("-/:;()$&@\""), QStringLiteral(".,?!'")};
const QStringList padRows{QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789")};

// The key beside the pad's 0: a decimal point, a phone number's plus, or none.
QString padExtraKey(KeyboardType type)
{
    if (type == KeyboardType::DecimalPad)
        return QStringLiteral(".");
    if (type == KeyboardType::PhonePad)
        return QStringLiteral("+");
    return QString();
}

void drawKey(QPainter &painter, const KeyboardView::Key &key)
{
    const bool plain = key.kind == KeyboardView::KeyKind::Character || key.kind == KeyboardView::KeyKind::Space;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(136, 138, 142));
    // The darker shape goes first, one unit lower, so only a thin edge of it shows below the key
    // face.
    painter.drawRoundedRect(key.frame.translated(0, 1), 5, 5);
    painter.setBrush(plain ? QColor(Qt::white) : QColor(172, 179, 188));
    painter.drawRoundedRect(key.frame, 5, 5);
    painter.setPen(Qt::black);
    painter.drawText(key.frame, Qt::AlignCenter, key.label);
}

// What a physical key makes for the key: the input's own key handling does the rest.
QKeyEvent keyPressFor(const KeyboardView::Key &key)
{
    switch (key.kind) {
    case KeyboardView::KeyKind::Space:
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    case KeyboardView::KeyKind::Return:
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case KeyboardView::KeyKind::Delete:
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // Character keys carry their input in the event's text, with no real key code. The page key
    // would land here too, but press() handles it before asking for an event.
    default:
        return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key.label);
    }
}

} // namespace

KeyboardView::KeyboardView(QWidget *parent) : Control(parent)
{
    setBackgroundColor(QColor(209, 213, 219));
}

void KeyboardView::setKeyboardType(KeyboardType type)
{
    // The same type still has work to do when the digits page is up: the keyboard goes back to
    // letters.
    if (m_type == type && !m_digits)
        return;
    m_type = type;
    m_digits = false;
    setNeedsDisplay();
}

bool KeyboardView::showsPad() const
{
    return m_type == KeyboardType::NumberPad || m_type == KeyboardType::DecimalPad || m_type == KeyboardType::PhonePad;
}

QList<KeyboardView::Key> KeyboardView::padKeys() const
{
    // Three columns have four gaps, counting the two edges. At a width of 320 a key is (320 - 24)
    // / 3 = 98.67 wide, and the last column ends at 314, leaving the same gap of 6.
    const qreal keyWidth = (bounds().width() - kKeyGap * 4) / 3;
    const auto frame = [keyWidth](int row, int column) {
        return QRectF(kKeyGap + column * (keyWidth + kKeyGap), kTopMargin + row * (kRowHeight + kRowGap), keyWidth,
                      kRowHeight);
    };
    QList<Key> keys;
    for (int row = 0; row < padRows.size(); ++row) {
        for (int column = 0; column < 3; ++column)
            keys.append({frame(row, column), padRows.at(row).mid(column, 1), KeyKind::Character});
    }
    const int lastRow = int(padRows.size());
    // Without an extra key the lower-left cell stays empty; 0 and delete keep their columns.
    if (const QString extra = padExtraKey(m_type); !extra.isEmpty())
        keys.append({frame(lastRow, 0), extra, KeyKind::Character});
    keys.append({frame(lastRow, 1), QStringLiteral("0"), KeyKind::Character});
    keys.append({frame(lastRow, 2), QStringLiteral("⌫"), KeyKind::Delete});
    return keys;
}

QList<KeyboardView::Key> KeyboardView::keys() const
{
    if (showsPad())
        return padKeys();
    const qreal width = bounds().width();
    // Ten keys need nine gaps between them and one at each edge. At a width of 320 a key is (320 -
    // 66) / 10 = 25.4 wide.
    const qreal keyWidth = (width - kKeyGap * 11) / 10;
    const QStringList &rows = m_digits ? digitRows : letterRows;
    QList<Key> keys;
    for (int row = 0; row < rows.size(); ++row) {
        const QString &characters = rows.at(row);
        // Shorter rows keep the same key width and are centred. At 320, nine letters take 9 * 25.4
        // + 8 * 6 = 276.6, so the row starts at 21.7.
        const qreal rowWidth = characters.size() * keyWidth + (characters.size() - 1) * kKeyGap;
        const qreal y = kTopMargin + row * (kRowHeight + kRowGap);
        for (int i = 0; i < characters.size(); ++i) {
            const QRectF frame((width - rowWidth) / 2 + i * (keyWidth + kKeyGap), y, keyWidth, kRowHeight);
            keys.append({frame, characters.mid(i, 1), KeyKind::Character});
        }
    }
    // Delete sits half a gap from the right edge. At 320 it spans 278.9 to 317, clear of the seven
    // letters, which end at 266.9.
    const qreal side = keyWidth * 1.5;
    const qreal thirdRow = kTopMargin + 2 * (kRowHeight + kRowGap);
    keys.append({QRectF(width - kKeyGap / 2 - side, thirdRow, side, kRowHeight), QStringLiteral("⌫"), KeyKind::Delete});
    const qreal y = kTopMargin + 3 * (kRowHeight + kRowGap);
    const qreal wide = keyWidth * 2.5;
    keys.append({QRectF(kKeyGap / 2, y, wide, kRowHeight), m_digits ? QStringLiteral("ABC") : QStringLiteral("123"),
                  KeyKind::SwitchPage});
    // The space bar takes what the two wide keys leave, less half a gap at each edge and a full
    // gap on either side of itself. At 320 it runs from 72.5 to 247.5, between keys ending at 66.5
    // and starting at 253.5.
    keys.append({QRectF(kKeyGap * 1.5 + wide, y, width - 2 * wide - 3 * kKeyGap, kRowHeight), QStringLiteral("space"),
                  KeyKind::Space});
    keys.append({QRectF(width - kKeyGap / 2 - wide, y, wide, kRowHeight), QStringLiteral("return"), KeyKind::Return});
    return keys;
}

std::optional<KeyboardView::Key> KeyboardView::keyAt(const QPointF &point) const
{
    // The enlarged frames of neighbours touch, and contains() accepts edges, so the earlier key in
    // the list wins on a shared border.
    for (const Key &key : keys()) {
        // The gaps belong to the nearest key, as a finger expects: half a gap around each.
        if (key.frame.adjusted(-kKeyGap / 2, -kRowGap / 2, kKeyGap / 2, kRowGap / 2).contains(point))
            return key;
    }
    return std::nullopt;
}

void KeyboardView::press(const Key &key)
{
    // Switching pages comes before the search for an input, so it works even when nothing is being
    // edited. Other keys do nothing then.
    if (key.kind == KeyKind::SwitchPage) {
        m_digits = !m_digits;
        setNeedsDisplay();
        return;
    }
    TextInputResponder *input = FirstResponder::current();
    QWidget *receiver = input ? input->keyReceiver() : nullptr;
    if (!receiver)
        return;
    // sendEvent() delivers before it returns and takes no ownership, so the event can live on the
    // stack. A posted event could not.
    QKeyEvent press = keyPressFor(key);
    QCoreApplication::sendEvent(receiver, &press);
}

void KeyboardView::endTracking(const QPointF &point, bool inside)
{
    Control::endTracking(point, inside);
    if (!inside)
        return;
    // The key is chosen by where the finger lifts, not where it went down, so sliding to another
    // key types that one.
    if (const std::optional<Key> key = keyAt(point))
        press(*key);
}

void KeyboardView::draw(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(Font::system(18));
    for (const Key &key : keys())
        drawKey(painter, key);
}

} // namespace pf
