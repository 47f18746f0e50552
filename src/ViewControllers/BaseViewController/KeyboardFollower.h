#pragma once

#include "ViewControllers/BaseViewController/KeyboardInsetFollower.h"

#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>

class JVSDTextView;

namespace pf {
class Notification;
class ScrollView;
class View;
} // namespace pf

// One move of the keyboard as its notification tells it: where it was and where it goes (screen
// coordinates), and how long and along which curve it slides.
struct KeyboardMove
{
    QRectF begin;
    QRectF end;
    double seconds = 0;
    int curve = 0;

    static KeyboardMove from(const pf::Notification &notification);
    // The same panel sliding; another panel only changes the height.
    bool keepsHeight() const { return begin.height() == end.height(); }
    // How far the keyboard's top will stand above the area's bottom edge (0 when it is below).
    qreal liftIn(const pf::View *area) const;
};

// Keeps its owner clear of the keyboard between start() and stop(): a screen starts it when it
// comes on top and stops it when it leaves, so that a covered screen never moves. While the
// keyboard shows, the inset view's bottom inset holds its height (a repeated show adds only a
// change of height) and the rect being edited scrolls into what stays visible; a hide gives back
// what the shows added. Anything else the owner does with a move (a bar riding the keyboard, a
// row scrolled to the top) goes in its handlers, which run after the inset has changed.
class KeyboardFollower : public QObject
{
public:
    using Handler = std::function<void(const KeyboardMove &)>;

    // Where a covered rect lands in what the keyboard leaves visible.
    enum class Landing {
        Middle,      // its top half the visible height down
        MiddleOrTop, // the same, but never above the content's top
        Centre,      // its middle on the visible middle
        Bottom,      // its bottom on the visible bottom
    };

    explicit KeyboardFollower(QObject *parent = nullptr);
    ~KeyboardFollower() override;

    // The scroll view whose bottom inset makes room for the keyboard.
    void setInsetView(std::function<pf::ScrollView *()> view) { m_insetView = std::move(view); }
    // The rect being edited, in the inset view's coordinates, or none.
    void setEditedRect(std::function<std::optional<QRectF>()> rect, Landing landing);
    // Hides are followed only while this holds: a form whose field was let go keeps its room.
    void setFollowsHidesWhile(std::function<bool()> holds) { m_followsHides = std::move(holds); }
    void setWillShow(Handler handler) { m_willShow = std::move(handler); }
    void setWillHide(Handler handler) { m_willHide = std::move(handler); }
    void setWillChangeFrame(Handler handler) { m_willChangeFrame = std::move(handler); }

    // Follows from now on (once, however often started) until stopped.
    void start();
    void stop();

    // The end frame of the last show or hide followed, null before the first.
    QRectF keyboardRect() const { return m_keyboardRect; }
    // What the inset holds for the keyboard: its height while it shows, else 0.
    qreal keyboardHeight() const { return m_inset.added(); }

    // Scrolls the view so that the rect (its coordinates) is out from under a keyboard of this
    // height; a rect already in sight stays put.
    static void bringIntoSight(pf::ScrollView *view, const QRectF &rect, qreal keyboardHeight, Landing landing);
    // Where the caret of a text view being edited is, in the view's coordinates; none while the
    // text view is not being edited.
    static std::optional<QRectF> editedCaret(const JVSDTextView *textView, const pf::View *view);
    // A panel that comes up (or goes down) in the keyboard's place announces its slide as the
    // keyboard's, so that whatever follows the keyboard rides the panel.
    static void postPanelMove(pf::View *panel, int direction, double seconds);

private:
    void willShow(const KeyboardMove &move);
    void willHide(const KeyboardMove &move);
    void addBottomInset(qreal amount) const;

    std::function<pf::ScrollView *()> m_insetView;
    std::function<std::optional<QRectF>()> m_editedRect;
    Landing m_landing = Landing::Middle;
    std::function<bool()> m_followsHides;
    Handler m_willShow;
    Handler m_willHide;
    Handler m_willChangeFrame;
    KeyboardInsetFollower m_inset;
    QRectF m_keyboardRect;
};
