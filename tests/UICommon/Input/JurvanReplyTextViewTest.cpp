#include "UICommon/Input/JurvanReplyTextView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/MyTextView.h"
#include "UICommon/Voice/AudioRecordView.h"

#include "Platform/UI/Controls/EditingTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

namespace {

const QString kTwoUnitEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
using S = JurvanReplyTextView::InputState;

class ReplyOwner : public JurvanReplyTextViewDelegate
{
public:
    QStringList events;

    void textViewDidStartAudioRecord(JurvanReplyTextView *) override { events << "start"; }
    void textViewDidCancelAudioRecord(JurvanReplyTextView *) override { events << "cancel"; }
    void textViewDidStopWithAudioFileURL(JurvanReplyTextView *, const QUrl &, const QString &name, float duration) override
    {
        events << QStringLiteral("stop %1 %2").arg(name).arg(duration);
    }
    void textViewDidReturn(JurvanReplyTextView *) override { events << "return"; }
    bool textViewShouldBeginEditing(JurvanReplyTextView *) override { return true; }
    void textViewDidClickSendButton(JurvanReplyTextView *) override { events << "send"; }
    bool textViewShouldStartAudioRecord(JurvanReplyTextView *) override { return false; }
};

bool showsImage(const pf::Button *button, const QString &name)
{
    return button->image(pf::Control::Normal).bitmap() == UIImageThemes::imageWithCurrentThemeNamed(name).bitmap();
}

class ReplyBarTest : public ShippedResourcesTest
{
protected:
    ReplyBarTest()
    {
        screen = new pf::View(QRectF(0, 0, 320, 568), &window);
        bar = new JurvanReplyTextView(QRectF(0, 568 - 44, 320, 44), &owner, screen);
        uitest::show(window);
    }
    ~ReplyBarTest() override { finishEditing(); }

    pf::Window window;
    pf::View *screen = nullptr;
    JurvanReplyTextView *bar = nullptr;
    ReplyOwner owner;
};

struct ToggleCase
{
    const char *name;
    QString taps; // "E": emoticon toggle, "A": voice toggle
    quint64 state;
    quint64 previous;
};

} // namespace

TEST_F(ReplyBarTest, ANewBarIsInTheTextStateWithItsToggles)
{
    EXPECT_EQ(bar->inputState(), S::Text);
    EXPECT_EQ(bar->previousInputState(), 0u);
    EXPECT_TRUE(showsImage(bar->textAudioButton(), JurvanReplyTextView::AudioImageName));
    EXPECT_TRUE(showsImage(bar->textEmoticonButton(), JurvanReplyTextView::EmoticonImageName));
    EXPECT_TRUE(bar->audioRecordView()->isHidden());
    EXPECT_EQ(bar->leftView()->frame().width(), 70);
    // The hold-to-talk button lies right of both toggles, so that they stay in sight and
    // tappable in the audio state, and reaches to 10 points from the bar's right edge.
    bar->layoutIfNeeded();
    const QRectF recorder = bar->audioRecordView()->frame();
    EXPECT_GE(recorder.left(), bar->leftView()->frame().right());
    EXPECT_EQ(recorder.right(), bar->bounds().width() - 10);
    EXPECT_EQ(recorder.center().y(), bar->bounds().center().y());
    EXPECT_EQ(bar->sendButton()->title(pf::Control::Normal), JurvanReplyTextView::SendTitle);
    EXPECT_EQ(bar->emoticonInputView()->emoticonBundleIds(), QStringList{"0"});
    bar->setDelegate(nullptr);
    EXPECT_EQ(bar->delegate(), bar);
}

TEST_F(ReplyBarTest, TogglesMoveBetweenTheThreeStates)
{
    const QList<ToggleCase> cases{
        {"emoticon", "E", S::Emoticon, S::Text},
        {"emoticon twice", "EE", S::Text, S::Emoticon},
        {"voice", "A", S::Audio, S::Text},
        {"voice and back", "AA", S::Text, S::Audio},
        {"voice from emoticon returns to emoticon", "EAA", S::Emoticon, S::Audio},
        {"emoticon from voice", "AE", S::Emoticon, S::Audio},
    };
    for (const ToggleCase &c : cases) {
        bar->setInputState(S::Text);
        bar->setPreviousInputState(0);
        for (const QChar tap : c.taps)
            tap == u'E' ? bar->textEmoticonButtonTapped() : bar->textAudioButtonTapped();
        EXPECT_EQ(bar->inputState(), c.state) << c.name;
        EXPECT_EQ(bar->previousInputState(), c.previous) << c.name;
        const bool audio = c.state == S::Audio;
        EXPECT_EQ(bar->textView()->isHidden(), audio) << c.name;
        EXPECT_EQ(bar->sendButton()->isHidden(), audio) << c.name;
        EXPECT_EQ(bar->audioRecordView()->isHidden(), !audio) << c.name;
        const pf::View *panel = c.state == S::Emoticon ? static_cast<pf::View *>(bar->emoticonInputView())
                                : audio                ? bar->audioInputView()
                                                       : nullptr;
        EXPECT_EQ(bar->inputView(), panel) << c.name;
        EXPECT_TRUE(showsImage(bar->textAudioButton(), audio ? JurvanReplyTextView::KeyboardImageName
                                                              : JurvanReplyTextView::AudioImageName))
            << c.name;
        if (!audio) {
            EXPECT_TRUE(showsImage(bar->textEmoticonButton(), c.state == S::Emoticon
                                                                  ? JurvanReplyTextView::KeyboardImageName
                                                                  : JurvanReplyTextView::EmoticonImageName))
                << c.name;
        }
    }
}

TEST_F(ReplyBarTest, EmoticonsGoInAtTheCaretAndBackspaceTakesWholeCodesAndCharacters)
{
    bar->setText(QStringLiteral("你好世界"));
    bar->setSelectedRange({2, 0});
    bar->emoticonSelectorDidSelectEmoticonText(nullptr, QStringLiteral("微笑"));
    EXPECT_EQ(bar->text(), QStringLiteral("你好[微笑]世界"));
    EXPECT_EQ(bar->selectedRange(), (pf::TextRange{6, 0})) << "after the code, for the next one";
    bar->setSelectedRange({6, 2});
    bar->emoticonSelectorDidSelectEmoticonText(nullptr, QStringLiteral("大笑"));
    EXPECT_EQ(bar->text(), QStringLiteral("你好[微笑][大笑]"));
    bar->emoticonSelectorDidSelectEmoticonText(nullptr, QString());
    EXPECT_EQ(bar->text(), QStringLiteral("你好[微笑][大笑]"));

    const QStringList afterEachBackspace{QStringLiteral("你好[微笑]"), QStringLiteral("你好"), QStringLiteral("你")};
    for (const QString &expected : afterEachBackspace) {
        bar->emoticonSelectorDidSelectBackSpace(nullptr);
        EXPECT_EQ(bar->text(), expected);
    }
    bar->setText(QStringLiteral("好") + kTwoUnitEmoji);
    bar->emoticonSelectorDidSelectBackSpace(nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("好"));
    bar->setText(QString());
    bar->emoticonSelectorDidSelectBackSpace(nullptr);
    EXPECT_EQ(bar->text(), QString());
}

TEST_F(ReplyBarTest, SendingFollowsTheLineBreakSetting)
{
    bar->sendButtonTapped();
    bar->textViewShouldChangeText(bar->textView(), pf::TextChange{0, 0, QStringLiteral("\n")});
    bar->setAcceptNewLine(true);
    bar->sendButtonTapped();
    EXPECT_TRUE(bar->textViewShouldChangeText(bar->textView(), pf::TextChange{0, 0, QStringLiteral("\n")}));
    EXPECT_EQ(owner.events, (QStringList{"return", "return", "send"}));
}

TEST_F(ReplyBarTest, RecordingEventsAreForwardedAndWithoutADelegateNothingIsEdited)
{
    EXPECT_FALSE(bar->audioRecordViewShouldStartRecord(bar->audioRecordView()));
    bar->audioRecordViewDidStartRecord(bar->audioRecordView());
    bar->audioRecordViewDidStopWithAudioFileURL(bar->audioRecordView(), QUrl::fromLocalFile("/tmp/a.caf"), "a", 3.5f);
    bar->audioRecordViewDidCancelRecord(bar->audioRecordView());
    EXPECT_EQ(owner.events, (QStringList{"start", "stop a 3.5", "cancel"}));

    bar->setReplyDelegate(nullptr);
    EXPECT_TRUE(bar->audioRecordViewShouldStartRecord(bar->audioRecordView()));
    EXPECT_FALSE(bar->jurvanTextViewShouldBeginEditing(bar));
    bar->sendButtonTapped();
    EXPECT_EQ(owner.events.size(), 3);
}

TEST_F(ReplyBarTest, EmoticonOnlyBarsHaveNoVoiceToggle)
{
    const qreal textWidth = bar->textView()->frame().width();
    bar->showsEmoticonOnly();
    EXPECT_EQ(bar->textAudioButton()->superview(), nullptr);
    EXPECT_EQ(bar->leftView()->frame().width(), 35);
    EXPECT_EQ(bar->textEmoticonButton()->frame(), QRectF(0, 0, 35, 40));
    EXPECT_EQ(bar->textView()->frame().width(), textWidth + 35);
}
