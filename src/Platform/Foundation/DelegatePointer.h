#pragma once

#include <QObject>
#include <QPointer>

namespace pf {

// A delegate held without ownership, as the phone holds delegates. When the delegate is also a
// QObject, its destruction is noticed and the pointer reads as null instead of dangling.
template <typename T>
class DelegatePointer
{
public:
    DelegatePointer() = default;

    DelegatePointer &operator=(T *delegate)
    {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject *>(delegate);
        m_guarded = m_guard != nullptr;
        return *this;
    }

    T *get() const { return m_guarded && !m_guard ? nullptr : m_delegate; }
    T *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T *m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};

} // namespace pf
