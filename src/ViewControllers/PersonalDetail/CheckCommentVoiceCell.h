#pragma once

#include "ViewControllers/PersonalDetail/CheckCommentCell.h"

class AudioPlayView;

// A voice comment: the voice bubble in the text's place (the text is not shown); tapping it plays
// the clip.
class CheckCommentVoiceCell : public CheckCommentCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 75;

    explicit CheckCommentVoiceCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    void setMessage(const JurvanNewMessage &message) override;
    static qreal heightWithMessage(const JurvanNewMessage &) { return kHeight; }

    AudioPlayView *audioPlayView() const { return m_audioPlayView; }

protected:
    void layoutSubviews() override;

private:
    AudioPlayView *m_audioPlayView;
};
