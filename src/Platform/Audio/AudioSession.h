#pragma once

#include "Platform/Audio/AudioInput.h"
#include "Platform/Audio/PcmOutput.h"
#include "Platform/Audio/RecordPermission.h"

#include <functional>
#include <memory>

namespace pf {

// The application's one audio session, in place of the phone's: its category and activity,
// the microphone permission, and where recordings come from and sound goes to. Tests replace
// the permission, the input (capture from a file) and the output (one that keeps time
// without a device). GUI thread only.
class AudioSession
{
public:
    enum class Category { Ambient, Playback, Record };
    using InputFactory = std::function<std::unique_ptr<AudioInput>()>;
    using OutputFactory = std::function<std::unique_ptr<PcmOutput>()>;

    static AudioSession &sharedInstance();

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    Category category() const { return m_category; }
    void setCategory(Category category) { m_category = category; }

    RecordPermission &recordPermission() { return *m_permission; }
    void setRecordPermission(std::unique_ptr<RecordPermission> permission);

    // The default microphone, or none; the default speaker, or the timekeeping null output
    // when the machine has none.
    std::unique_ptr<AudioInput> makeInput() const;
    std::unique_ptr<PcmOutput> makeOutput() const;
    // An empty factory restores the default.
    void setInputFactory(InputFactory factory) { m_inputFactory = std::move(factory); }
    void setOutputFactory(OutputFactory factory) { m_outputFactory = std::move(factory); }

private:
    AudioSession();

    bool m_active = false;
    Category m_category = Category::Ambient;
    std::unique_ptr<RecordPermission> m_permission;
    InputFactory m_inputFactory;
    OutputFactory m_outputFactory;
};

} // namespace pf
