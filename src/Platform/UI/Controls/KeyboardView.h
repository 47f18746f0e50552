#pragma once

#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Controls/TextInputTraits.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace pf {

// What the simulated keyboard looks like at the bottom of the screen, and what its keys type: a
// tapped key goes to the input being edited as the key press a physical key would make, so the
// input's delegate and limits see it the same way. Letters and a page of digits and signs; the
// lower-left key swaps the pages. Number, decimal and phone inputs get a pad of digits instead.
class KeyboardView : public Control
{
    Q_OBJECT

public:
    enum class KeyKind { Character, Space, Return, Delete, SwitchPage };
    struct Key
    {
        QRectF frame;
        QString label;
        KeyKind kind = KeyKind::Character;
    };

    explicit KeyboardView(QWidget *parent = nullptr);

    bool showsDigits() const { return m_digits; }
    // The keys for an input of this type: its pad, or the letters page.
    void setKeyboardType(KeyboardType type);
    bool showsPad() const;
    // The keys of the page shown, in bounds coordinates.
    QList<Key> keys() const;
    // The key under a point in bounds coordinates, or nullptr.
    std::optional<Key> keyAt(const QPointF &point) const;
    void press(const Key &key);

protected:
    void draw(QPainter &painter) override;
    void endTracking(const QPointF &point, bool inside) override;

private:
    QList<Key> padKeys() const;

    bool m_digits = false;
    KeyboardType m_type = KeyboardType::Default;
};

} // namespace pf
