#pragma once

#include <functional>
#include <memory>

namespace pf {

// The handle of one image load. Cancelling it means its completion never runs; the download is
// stopped when no other load waits for the same image. Copies share the same load. GUI thread.
class ImageLoadOperation
{
public:
    ImageLoadOperation() = default;

    void cancel() const;
    bool isCancelled() const;
    // True once the completion has run (or was dropped by a cancel).
    bool isFinished() const;
    bool isValid() const { return m_state != nullptr; }

private:
    friend class ImageLoader;
    struct State
    {
        bool cancelled = false;
        bool finished = false;
        std::function<void()> onCancel;
    };
    explicit ImageLoadOperation(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

} // namespace pf
