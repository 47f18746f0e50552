#pragma once

#include "Platform/Foundation/FourCharCode.h"

#include <functional>

namespace pf {

// The microphone permission, in place of the phone's: the system answers (or asks the user)
// whether the application may record.
class RecordPermission
{
public:
    // The platform's four-character codes, as they are stored.
    enum Code : quint32 {
        Undetermined = fourCharCode("undt"),
        Denied = fourCharCode("deny"),
        Granted = fourCharCode("grnt"),
    };
    using Answer = std::function<void(bool granted)>;

    virtual ~RecordPermission() = default;

    // Older systems can only ask; they cannot tell the permission without asking.
    virtual bool answersRecordPermission() const = 0;
    virtual Code recordPermission() const = 0;
    // The system asks the user only the first time; later calls answer at once. The answer may
    // come on another thread.
    virtual void requestRecordPermission(Answer answer) = 0;
};

// Here, without a permission prompt: granted while the machine has an audio input, refused
// when it has none, so that a missing microphone meets the same refusal as a denied one.
class DeviceRecordPermission : public RecordPermission
{
public:
    bool answersRecordPermission() const override { return true; }
    Code recordPermission() const override;
    void requestRecordPermission(Answer answer) override;
};

// Fixed answers: for tests, one per case the user or the system can give.
class FixedRecordPermission : public RecordPermission
{
public:
    FixedRecordPermission(bool answersPermission, Code permission, bool grantsRequest)
        : m_answers(answersPermission), m_permission(permission), m_grants(grantsRequest)
    {
    }

    bool answersRecordPermission() const override { return m_answers; }
    Code recordPermission() const override { return m_permission; }
    void requestRecordPermission(Answer answer) override;

    int requestCount() const { return m_requests; }

private:
    bool m_answers;
    Code m_permission;
    bool m_grants;
    int m_requests = 0;
};

} // namespace pf
