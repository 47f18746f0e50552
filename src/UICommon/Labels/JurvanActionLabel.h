#pragma once

#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace pf {
class TapGestureRecognizer;
} // namespace pf

// A one-line label in which one marked piece of its text, the action text (its first
// occurrence), can be tapped: a tap inside that piece runs the callback; a tap elsewhere goes on
// to what lies behind. The tappable area spans the label's height, cut at its right edge, and is
// worked out at every layout pass from the label's font. GUI thread.
class JurvanActionLabel : public RLBAttributedLabel
{
    Q_OBJECT

public:
    using ActionBlock = std::function<void(JurvanActionLabel *label)>;

    explicit JurvanActionLabel(const QRectF &frame = {}, QWidget *parent = nullptr);

    QString actionIdentifier() const { return m_actionIdentifier; }
    // A new identifier asks for a layout; the same one again does nothing.
    void setActionIdentifier(const QString &identifier);
    ActionBlock actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }
    // Nullopt: no action area.
    std::optional<QRectF> actionFrame() const { return m_actionFrame; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }

    // Always one line, whatever is asked.
    void setNumberOfLines(int lines);
    // Where the action text's first occurrence lies, measured in the label's font; nullopt when
    // the text does not hold it.
    std::optional<QRectF> frameOfActionText(const QString &actionText) const;
    void adjustActionFrame();
    void handleTap();

    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;

protected:
    void layoutSubviews() override;

private:
    QString m_actionIdentifier;
    ActionBlock m_actionBlock;
    std::optional<QRectF> m_actionFrame;
    pf::TapGestureRecognizer *m_tap = nullptr;
};
