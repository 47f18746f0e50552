#pragma once

#include <QString>
#include <QUrl>

class AudioRecordView;

class AudioRecordViewDelegate
{
public:
    virtual ~AudioRecordViewDelegate() = default;

    virtual void audioRecordViewDidStartRecord(AudioRecordView *view) = 0;
    // A recording ended normally: its file, its name and its length in seconds; 0 means too
    // short or failed, and the file should not be uploaded.
    virtual void audioRecordViewDidStopWithAudioFileURL(AudioRecordView *view, const QUrl &fileURL,
                                                        const QString &audioName, float duration) = 0;
    virtual void audioRecordViewDidCancelRecord(AudioRecordView *view) = 0;
    // False refuses the press.
    virtual bool audioRecordViewShouldStartRecord(AudioRecordView *view)
    {
        Q_UNUSED(view);
        return true;
    }
};
