#pragma once

class AudioPlayProcessor;

class AudioPlayProcessorDelegate
{
public:
    virtual ~AudioPlayProcessorDelegate() = default;
    // Playback ended: finished only when the clip played to its end.
    virtual void audioPlayProcessorDidStopPlaying(AudioPlayProcessor *processor, bool finished) = 0;
};
