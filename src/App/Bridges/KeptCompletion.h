#pragma once

#include "Platform/Foundation/MainQueue.h"

#include <QtGlobal>

#include <functional>
#include <utility>

// A completion a bridge keeps while a platform's app or library works, then runs exactly once:
// on a later turn of the main queue, however many answers arrive (a library callback and a URL
// callback for one payment, say). Taking a new one hands back the one kept before, so that its
// caller can still be answered. GUI thread.
template <class... Args>
class KeptCompletion
{
public:
    using Block = std::function<void(Args...)>;

    // Answers the block kept until now (empty when none).
    [[nodiscard]] Block keep(Block block)
    {
        ++m_generation;
        return std::exchange(m_block, std::move(block));
    }
    bool isKept() const { return bool(m_block); }
    // Which keep() the kept block came from: work started for one block checks that it is
    // still the kept one before it answers.
    quint64 generation() const { return m_generation; }
    bool isKept(quint64 generation) const { return isKept() && generation == m_generation; }

    // Hands the arguments to the kept block and lets go of it; false when none was kept.
    bool complete(Args... args)
    {
        if (!m_block)
            return false;
        runLater(std::exchange(m_block, {}), std::move(args)...);
        return true;
    }

    // Runs a block once, on a later turn; an empty block does nothing.
    static void runLater(Block block, Args... args)
    {
        if (!block)
            return;
        pf::MainQueue::post([block = std::move(block), ... args = std::move(args)]() mutable { block(args...); });
    }

private:
    Block m_block;
    quint64 m_generation = 0;
};
