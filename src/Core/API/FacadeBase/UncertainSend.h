#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/Foundation/Timer.h"

#include <chrono>
#include <functional>
#include <memory>

class ReplyVerdict;

// One send whose reply may be lost: the connection dropped, a 500, or no answer within
// kAnswerBound. The server may hold it all the same, so it is never sent again before the server
// has been looked at: a copy found there ends it as sent; only a look that found none lets the
// next tap send again, and a look that could not be made is made again by the next tap. A refusal
// (the server answered no) is certain, and the next tap sends again.
//
// The look sees what the server holds when it asks: a store the server makes only after that
// (a request still on its way) cannot be told from none, and no key of the server makes it
// certain. GUI thread only.
class UncertainSend
{
public:
    // What the send's answer says: taken, refused, or nothing certain (an error, a 500, a reply
    // that cannot be read).
    enum class Outcome { Accepted, Refused, Unknown };
    enum class Found { Copy, None, Unknown };
    enum class State {
        Ready,     // nothing sent yet
        Sending,
        Looking,   // the reply was lost; the server is being looked at
        Sent,      // accepted, or its copy was found on the server
        Refused,   // the server said no: a new send is safe
        NotThere,  // the look found no copy: a new send is safe
        Unchecked, // the reply was lost and so was the look: the next tap looks again
    };

    // Ends a request that is still running.
    using Cancel = std::function<void()>;
    // Starts the request and hands back how to cancel it; the block gets its outcome.
    using Send = std::function<Cancel(std::function<void(Outcome outcome)> done)>;
    // Starts the look for the copy on the server; the block gets what it found.
    using LookUp = std::function<WelmRequestOperation::Ptr(std::function<void(Found found)> done)>;
    using Changed = std::function<void(State state)>;

    static constexpr std::chrono::seconds kAnswerBound{20};

    UncertainSend(Send send, LookUp lookUp, Changed changed);

    // The outcome a reply's verdict gives: an answer lost on the way is no refusal.
    static Outcome outcomeOf(const ReplyVerdict &verdict);
    ~UncertainSend();
    UncertainSend(const UncertainSend &) = delete;
    UncertainSend &operator=(const UncertainSend &) = delete;

    // The user's tap: sends when nothing can be on the server, looks again when the last look
    // failed; false (nothing done) while busy or once sent.
    bool tap();
    State state() const { return m_state; }
    bool isBusy() const { return m_state == State::Sending || m_state == State::Looking; }
    // The outcome of the last send is not known yet: the user's content must be kept.
    bool isOpen() const { return isBusy() || m_state == State::Unchecked; }

private:
    void send();
    void answered(Outcome outcome);
    void look();
    void looked(Found found);
    void enter(State state);
    template <class Handler> auto current(Handler handler);

    Send m_send;
    LookUp m_lookUp;
    Changed m_changed;
    State m_state = State::Ready;
    Cancel m_cancelSend;
    WelmRequestOperation::Ptr m_operation; // the look's
    pf::Timer m_answerBound;
    // Bumped by each request, so that only the latest one's answer counts.
    int m_round = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
