#pragma once

#include <QObject>
#include <QPointer>

namespace pf {

// Remembers a completion's owner across threads: made on the caller's thread from the owner (or
// nullptr for a completion that has none), asked later whether the owner is gone.
class ContextGuard
{
public:
    ContextGuard(QObject *context = nullptr) : m_guarded(context != nullptr), m_context(context) {}

    bool isGone() const { return m_guarded && m_context.isNull(); }

private:
    bool m_guarded;
    QPointer<QObject> m_context;
};

} // namespace pf
