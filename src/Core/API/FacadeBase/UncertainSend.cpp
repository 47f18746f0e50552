#include "Core/API/FacadeBase/UncertainSend.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"

UncertainSend::UncertainSend(Send send, LookUp lookUp, Changed changed)
    : m_send(std::move(send)), m_lookUp(std::move(lookUp)), m_changed(std::move(changed))
{
}

UncertainSend::~UncertainSend()
{
    // What was sent stays sent; only its answer goes unheard.
    if (m_operation)
        m_operation->cancel();
}

UncertainSend::Outcome UncertainSend::outcomeOf(const ReplyVerdict &verdict)
{
    if (verdict.accepted())
        return Outcome::Accepted;
    return verdict.refused() ? Outcome::Refused : Outcome::Unknown;
}

bool UncertainSend::tap()
{
    switch (m_state) {
    case State::Ready:
    case State::Refused:
    case State::NotThere:
        send();
        return true;
    case State::Unchecked:
        look();
        return true;
    case State::Sending:
    case State::Looking:
    case State::Sent:
        return false;
    }
    return false;
}

// The block runs only while this send lives and its request is still the latest.
template <class Handler> auto UncertainSend::current(Handler handler)
{
    return [this, alive = std::weak_ptr<int>(m_alive), round = ++m_round, handler](const auto &value) {
        if (!alive.expired() && round == m_round)
            (this->*handler)(value);
    };
}

void UncertainSend::send()
{
    enter(State::Sending);
    m_cancelSend = m_send(current(&UncertainSend::answered));
    // A reply that never comes leaves the outcome as open as a lost one.
    m_answerBound.start(kAnswerBound, false, [this] {
        if (m_state != State::Sending)
            return;
        look(); // first: the cancelled request's end is no longer heard
        if (m_cancelSend)
            m_cancelSend();
    });
}

void UncertainSend::answered(Outcome outcome)
{
    m_answerBound.stop();
    switch (outcome) {
    case Outcome::Accepted:
        enter(State::Sent);
        return;
    case Outcome::Refused:
        enter(State::Refused);
        return;
    case Outcome::Unknown:
        look();
        return;
    }
}

void UncertainSend::look()
{
    enter(State::Looking);
    m_operation = m_lookUp(current(&UncertainSend::looked));
}

void UncertainSend::looked(Found found)
{
    m_operation.reset();
    switch (found) {
    case Found::Copy:
        enter(State::Sent);
        return;
    case Found::None:
        enter(State::NotThere);
        return;
    case Found::Unknown:
        enter(State::Unchecked);
        return;
    }
}

// The owner may let go of this send in its handler: nothing of it is touched after the call.
void UncertainSend::enter(State state)
{
    m_state = state;
    if (const Changed changed = m_changed)
        changed(state);
}
