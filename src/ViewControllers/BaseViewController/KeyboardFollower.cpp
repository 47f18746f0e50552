#include "ViewControllers/BaseViewController/KeyboardFollower.h"

#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/JVSDUtilitiesSystem.h"

#include <algorithm>

KeyboardMove KeyboardMove::from(const pf::Notification &notification)
{
    const QVariantMap &info = notification.userInfo();
    return {info.value(pf::SimulatedKeyboard::FrameBeginUserInfoKey).toRectF(),
            info.value(pf::SimulatedKeyboard::FrameEndUserInfoKey).toRectF(),
            info.value(pf::SimulatedKeyboard::AnimationDurationUserInfoKey).toDouble(),
            info.value(pf::SimulatedKeyboard::AnimationCurveUserInfoKey).toInt()};
}

qreal KeyboardMove::liftIn(const pf::View *area) const
{
    const qreal keyboardTop = area->convertPointFrom(end.topLeft(), nullptr).y();
    return std::max<qreal>(0, area->bounds().height() - keyboardTop);
}

KeyboardFollower::KeyboardFollower(QObject *parent) : QObject(parent)
{
}

KeyboardFollower::~KeyboardFollower()
{
    stop();
}

void KeyboardFollower::setEditedRect(std::function<std::optional<QRectF>()> rect, Landing landing)
{
    m_editedRect = std::move(rect);
    m_landing = landing;
}

void KeyboardFollower::start()
{
    stop();
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, pf::SimulatedKeyboard::WillChangeFrameNotification, [this](const pf::Notification &n) {
        if (m_willChangeFrame)
            m_willChangeFrame(KeyboardMove::from(n));
    });
    center.addObserver(this, pf::SimulatedKeyboard::WillShowNotification,
                       [this](const pf::Notification &n) { willShow(KeyboardMove::from(n)); });
    center.addObserver(this, pf::SimulatedKeyboard::WillHideNotification,
                       [this](const pf::Notification &n) { willHide(KeyboardMove::from(n)); });
}

void KeyboardFollower::stop()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void KeyboardFollower::willShow(const KeyboardMove &move)
{
    m_keyboardRect = move.end;
    pf::ScrollView *view = m_insetView ? m_insetView() : nullptr;
    if (view) {
        addBottomInset(m_inset.willShow(move.end.height()));
        const std::optional<QRectF> edited = m_editedRect && move.keepsHeight() ? m_editedRect() : std::nullopt;
        if (edited)
            bringIntoSight(view, *edited, move.end.height(), m_landing);
    }
    if (m_willShow)
        m_willShow(move);
}

void KeyboardFollower::willHide(const KeyboardMove &move)
{
    if (m_followsHides && !m_followsHides())
        return;
    m_keyboardRect = move.end;
    if (m_insetView && m_insetView())
        addBottomInset(m_inset.willHide());
    if (m_willHide)
        m_willHide(move);
}

void KeyboardFollower::addBottomInset(qreal amount) const
{
    if (amount == 0)
        return;
    pf::ScrollView *view = m_insetView();
    QMarginsF inset = view->contentInset();
    inset.setBottom(inset.bottom() + amount);
    view->setContentInset(inset);
}

void KeyboardFollower::bringIntoSight(pf::ScrollView *view, const QRectF &rect, qreal keyboardHeight, Landing landing)
{
    const QPointF offset = view->contentOffset();
    const QRectF visible(offset, QSizeF(view->bounds().width(), view->bounds().height() - keyboardHeight));
    if (visible.contains(rect))
        return;
    qreal top = rect.top() - visible.height() / 2;
    if (landing == Landing::MiddleOrTop)
        top = std::max<qreal>(0, top);
    else if (landing == Landing::Centre)
        top = rect.top() - (visible.height() - rect.height()) / 2;
    else if (landing == Landing::Bottom)
        top = rect.bottom() - visible.height();
    view->setContentOffset(QPointF(offset.x(), top), true);
}

std::optional<QRectF> KeyboardFollower::editedCaret(const JVSDTextView *textView, const pf::View *view)
{
    if (!textView || !textView->isFirstResponder())
        return std::nullopt;
    return textView->convertRectTo(textView->touchedCaretRect(), view);
}

void KeyboardFollower::postPanelMove(pf::View *panel, int direction, double seconds)
{
    pf::NotificationCenter::defaultCenter().post(pf::SimulatedKeyboard::WillChangeFrameNotification, QVariant(),
                                                 JVSDUtilitiesSystem::dictionaryForKeyboard(panel, direction, seconds));
}
