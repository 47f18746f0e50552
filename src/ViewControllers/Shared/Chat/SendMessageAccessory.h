#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class JurvanUser;
class JVSDSettingsViewCell;

namespace pf {
class Button;
class TableView;
class ViewController;
} // namespace pf

// The "发消息" button at the right of a member or person row: a hairline at its left edge in the
// table's separator colour, and a tap that the cell posts as its custom interaction
// (JVSDSettingsViewCellCustomInteractionDidTrigger), which the screen answers.
class SendMessageAccessory
{
public:
    static inline const QString Title = QStringLiteral("发消息");
    static inline const QColor TitleColor{46, 204, 113};
    static constexpr qreal kWidth = 80;
    static constexpr qreal kRowHeight = 65;
    static constexpr qreal kInset = 2;
    static constexpr qreal kLineInset = 3;
    static constexpr qreal kFontSize = 15;

    SendMessageAccessory() = delete;

    // The button as the accessory of a row of someone else; one's own row has none (no one
    // writes to oneself), and its text takes the room.
    static void showFor(JVSDSettingsViewCell *cell, const JurvanUser *user, const QColor &separatorColor);

    using UserAtRow = std::function<std::shared_ptr<JurvanUser>(int row)>;
    // While the screen shows: a tapped button of one of its table's rows opens a conversation
    // with that row's user. Observing again replaces the observation.
    static void observe(pf::ViewController *screen, pf::TableView *table, UserAtRow userAt);
    static void stopObserving(pf::ViewController *screen);

private:
    static pf::Button *install(JVSDSettingsViewCell *cell, const QColor &separatorColor);
};
