#pragma once

class AudioRecordProcessor;

class AudioRecordProcessorDelegate
{
public:
    virtual ~AudioRecordProcessorDelegate() = default;
    // The recording ended; the duration in seconds, or 0 for a failed recording, one of 0.2 s
    // or less, or one that ended while the application was not active.
    virtual void audioRecordProcessorDidStopWithDuration(AudioRecordProcessor *processor, float duration) = 0;
};
