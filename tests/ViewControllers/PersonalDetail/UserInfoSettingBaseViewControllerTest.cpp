/*
 * Drives the nickname, bio and address editors on screen against the sample server, from opening
 * and typing to the request, the stored user and the way back. An Editor record describes each of
 * the three, so most tests run one body over a table of cases. The fixture opens editors by name
 * and collects the users announced by the account layer's store notification in a list, which
 * tests clear just before the step they watch. Request counts are compared with a count taken
 * earlier, or with zero where nothing may be sent.
 */
#include "ViewControllers/PersonalDetail/UserInfoTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/Controls/TextView.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/MyTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/PersonalDetail/UserAddrSettingViewController.h"
#include "ViewControllers/PersonalDetail/UserDescSettingViewController.h"
#include "ViewControllers/PersonalDetail/UserNameViewController.h"
#include "Platform/UI/ScreenTexts.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using userinfotest::UserInfoTest;

// One editor: how it is reached and made, what it sends and which user field it changes.
struct Editor
{
    const char *name;
    QString row;       // the profile editor's row that opens it
    QString className; // the name it is opened by
    QString title;
    QString headerTitle;
    // Counted in UTF-16 units. The on-screen test also tells the taller bio field by its limit of
    // 50.
    int limit;
    QString path;
    // Besides naming the form field, this decides in open() which property receives the opening
    // value.
    QString parameter;
    // Reads the edited field from a user, so that one test body can compare the value before and
    // after a save for all three editors.
    std::function<QString(const JurvanUser &)> field;
};

// Must stay above addrEditor: objects at namespace scope in one file are initialised in the order
// they are written, and addrEditor copies this text three times.
const QString addrLabel = WelmAppInfoManager::DefaultUserAddr;

const Editor nameEditor{"name", QStringLiteral("昵称"), QStringLiteral("UserNameViewController"), QStringLiteral("编辑昵称"),
                        QStringLiteral("昵称"), 30, QStringLiteral("/api/user/update"), QStringLiteral("name"),
                        [](const JurvanUser &u) { return u.userName; }};
const Editor descEditor{"bio", QStringLiteral("个人简介"), QStringLiteral("UserDescSettingViewController"),
                        QStringLiteral("编辑个人简介"), QStringLiteral("个人简介"), 50, QStringLiteral("/api/user/updateDesc"),
                        QStringLiteral("desc"), [](const JurvanUser &u) { return u.desc; }};
const Editor addrEditor{"address", addrLabel, QStringLiteral("UserAddrSettingViewController"), addrLabel, addrLabel, 10,
                        QStringLiteral("/api/user/setAddr"), QStringLiteral("addr"), [](const JurvanUser &u) { return u.addr; }};

class UserInfoSettingTest : public UserInfoTest
{
protected:
    UserInfoSettingTest()
    {
        // The handler runs for every stored user while the fixture lives. An object that is not a
        // JurvanUser gives a null cast and is passed over.
        pf::NotificationCenter::defaultCenter().addObserver(&observer, JurvanSDLibraryAccount::NewUserDidStoreNotification,
                                                            [this](const pf::Notification &n) {
                                                                if (auto user = std::dynamic_pointer_cast<JurvanUser>(
                                                                        n.object().value<pf::CodingPtr>()))
                                                                    stored.append(user);
                                                            });
    }
    // The handler captures this fixture and appends to its list, so it has to be unregistered
    // before the fixture is gone.
    ~UserInfoSettingTest() override { pf::NotificationCenter::defaultCenter().removeObserver(&observer); }

    // The editor opened by name with its opening value, pushed as the profile editor pushes it.
    UserInfoSettingBaseViewController *open(const Editor &editor, const QString &value)
    {
        auto screen = ScreenByName::make(editor.className);
        // "name" and "desc" pick their own properties and anything else falls to "userAddr", so a
        // fourth editor would need a branch here.
        ScreenByName::set(screen.get(), editor.parameter == QStringLiteral("name")   ? "userName"
                                        : editor.parameter == QStringLiteral("desc") ? "userDesc"
                                                                                     : "userAddr",
                          value);
        auto *made = qobject_cast<UserInfoSettingBaseViewController *>(screen.release());
        push(made);
        return made;
    }
    static QString header(UserInfoSettingBaseViewController *editor)
    {
        return editor->headerView()->attributedTextLabel()->text();
    }
    // The colour the count of the header is drawn in.
    static QColor countColour(UserInfoSettingBaseViewController *editor)
    {
        const AttributedText &text = editor->headerView()->attributedTextLabel()->attributedText();
        // The header reads like "昵称（3/30）": the bracket is at 2, so position 3 is the first digit
        // of the count. Without a bracket indexOf gives -1 and the colour at 0, the title's, would
        // be read.
        const qsizetype at = text.string().indexOf(QStringLiteral("（")) + 1;
        return text.attributeAt(AttributedText::ForegroundColorAttribute, at).value<QColor>();
    }
    void confirm(UserInfoSettingBaseViewController *editor) { tap(editor->navigationBar()->rightButton()); }
    void dismissAlerts()
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
    }

    // Serves merely as the identity under which the handler is added and removed.
    QObject observer;
    QList<std::shared_ptr<JurvanUser>> stored;
};

// Each row of the profile editor opens its field's editor with the value shown, the counter
// counting it; "确定" sends the field (an empty bio or address too), stores it in the current
// user, refreshes the user and goes back.
TEST_F(UserInfoSettingTest, EachFieldEditorOpensFromItsRowAndSavesItsField)
{
    struct Case
    {
        Editor editor;
        QString typed;
    };
    // The nickname includes an emoji, so a character beyond the basic plane has to survive the
    // form encoding; the two empty texts check that clearing a field is a valid save.
    const Case cases[] = {{nameEditor, QStringLiteral("溪畔阿明😀")}, {descEditor, QString()}, {addrEditor, QString()}};
    signIn(QStringLiteral("aming"));
    auto *profile = new JurvanUserInfoViewController(JurvanSDLibraryAccount::getCurrentUser(), nullptr);
    push(profile);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.editor.name);
        // Read again on every pass, because the save of the pass before may have changed the
        // current user.
        const auto current = JurvanSDLibraryAccount::getCurrentUser();
        const QString opening = c.editor.field(*current);
        const int refreshes = countTo(QStringLiteral("/api/user/me"));
        tapRow(profile, c.editor.row);
        auto *editor = qobject_cast<UserInfoSettingBaseViewController *>(top());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->metaObject()->className(), c.editor.className);
        EXPECT_EQ(editor->navigationBar()->title(), c.editor.title);
        EXPECT_EQ(editor->navigationBar()->rightButton()->title(pf::Button::Normal), QStringLiteral("确定"));
        // An empty opening value is skipped because the address editor may then show its suffix
        // instead of the stored text.
        if (!opening.isEmpty()) {
            EXPECT_EQ(editor->textView()->text(), opening);
            // size() gives UTF-16 units, the same measure the counter uses: four plain characters
            // read "（4/30）" for the nickname.
            EXPECT_EQ(header(editor), QStringLiteral("%1（%2/%3）").arg(c.editor.headerTitle).arg(opening.size()).arg(c.editor.limit));
        }
        EXPECT_TRUE(waitUntil([&] { return editor->textView()->isFirstResponder(); })) << "the keyboard is up at once";
        // Looked at after the wait for focus, so the cursor is judged once editing has begun: an
        // opening text of 4 units expects position 4 with nothing selected.
        if (!opening.isEmpty())
            EXPECT_EQ(editor->textView()->selectedRange(), (pf::TextRange{int(opening.size()), 0})) << "typing goes on at the end";

        // Users stored before this point, by signing in or by an earlier pass, would otherwise be
        // taken for the one this save stores.
        stored.clear();
        editor->textView()->setText(c.typed);
        confirm(editor);
        // The reply and the refresh arrive later, so the return to the profile is waited for. It
        // must succeed, since the next pass taps a row there.
        ASSERT_TRUE(waitUntil([&] { return top() == profile; })) << "saved, refreshed, back";
        EXPECT_EQ(paramsOf(c.editor.path)[c.editor.parameter], c.typed);
        const auto sent = server.requests().lastTo(c.editor.path);
        ASSERT_TRUE(sent);
        // Searches the form pairs for the key itself; comparing an empty value does not by itself
        // show that the field was in the request.
        EXPECT_TRUE(std::any_of(sent->form.begin(), sent->form.end(), [&](const auto &pair) { return pair.first == c.editor.parameter; }))
            << "sent even when empty";
        ASSERT_FALSE(stored.isEmpty());
        // The first entry is the one to compare, as the refresh that follows may store the
        // server's user after it.
        EXPECT_EQ(c.editor.field(*stored.first()), c.typed) << "the sent text is stored before the refresh";
        // Exactly one refresh is expected for each save, hence the count taken before the row was
        // tapped.
        EXPECT_EQ(countTo(QStringLiteral("/api/user/me")), refreshes + 1);
        EXPECT_EQ(toastText(), QString());
    }
}

// A text the field refuses is alerted and nothing is sent; the text stays. The counter turns to
// the warning colour past the limit and back below it; beyond the basic plane a character counts
// two.
TEST_F(UserInfoSettingTest, ARefusedTextIsAlertedNotSentAndTheCounterWarnsPastTheLimit)
{
    struct Case
    {
        Editor editor;
        QString typed;
        QString alert;
        QString counter;
        bool warns;
    };
    const QString emoji = QStringLiteral("😀");
    // The over-limit cases are one unit too long: 15 × 2 + 1 = 31 and 9 + 2 = 11. Three blanks are
    // refused although the counter reads 3 of 30 in the normal colour, so the warning colour
    // follows length alone and not every refusal.
    const Case cases[] = {
        {nameEditor, QString(31, QChar(u'名')), QStringLiteral("对不起，超过30字限制"), QStringLiteral("（31/30）"), true},
        {nameEditor, emoji.repeated(15) + QChar(u'a'), QStringLiteral("对不起，超过30字限制"), QStringLiteral("（31/30）"), true},
        {nameEditor, QStringLiteral("   "), QStringLiteral("无效内容"), QStringLiteral("（3/30）"), false},
        {descEditor, QString(51, QChar(u'简')), QStringLiteral("对不起，超过50字限制"), QStringLiteral("（51/50）"), true},
        {addrEditor, QStringLiteral("123456789") + emoji, QStringLiteral("对不起，超过10字限制"), QStringLiteral("（11/10）"), true},
    };
    signIn(QStringLiteral("aming"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto *editor = open(c.editor, QStringLiteral("阿明"));
        editor->textView()->setText(c.typed);
        EXPECT_EQ(header(editor), c.editor.headerTitle + c.counter);
        EXPECT_EQ(countColour(editor), skinColor(c.warns ? SkinPalette::e : SkinPalette::b));
        confirm(editor);
        // Read without waiting: the check runs within the tap, before any request could be made.
        EXPECT_EQ(alertTitles(), QStringList{c.alert});
        // An alert left open would be listed again among the next case's titles.
        dismissAlerts();
        // The count covers the whole test, so zero also says that no earlier case sent anything to
        // this path.
        EXPECT_EQ(countTo(c.editor.path), 0);
        EXPECT_EQ(editor->textView()->text(), c.typed) << "nothing typed is lost";
        // One UTF-16 unit is left, well below all three limits, so the colour has to turn back for
        // each case that had warned.
        editor->textView()->setText(c.typed.left(1));
        EXPECT_EQ(countColour(editor), skinColor(SkinPalette::b)) << "back below the limit";
        // Popping without animation puts the next case on the same starting screen.
        stack->popToViewController(start, false);
        uitest::settle();
    }
}

// A refused or failed save alerts the reason (the server's when it gave text), removes the busy
// toast, refreshes nothing and keeps the screen with the text.
TEST_F(UserInfoSettingTest, AFailedSaveAlertsAndKeepsTheScreenWithTheText)
{
    struct Case
    {
        Editor editor;
        QString typed;
        bool serverError; // else the sample server refuses the text itself
        QString alert;
    };
    // The first case gets its text from the server's own refusal. The others meet an injected
    // server error without a usable reason and show the editor's fallback, which for the address
    // is "上传失败" rather than "修改失败".
    const Case cases[] = {
        {nameEditor, QStringLiteral("管理员"), false, QStringLiteral("昵称不可用")},
        {nameEditor, QStringLiteral("阿明"), true, QStringLiteral("修改失败")},
        {descEditor, QStringLiteral("爱好摄影"), true, QStringLiteral("修改失败")},
        {addrEditor, QStringLiteral("3幢"), true, QStringLiteral("上传失败")},
    };
    signIn(QStringLiteral("aming"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alert.toStdString() + c.editor.name);
        if (c.serverError)
            server.faults().inject(c.editor.path, sample::Fault::of(sample::Fault::Kind::ServerError));
        const int refreshes = countTo(QStringLiteral("/api/user/me"));
        // Kept as a pointer: the check after the failure compares identity, so even an equal copy
        // put in its place would be noticed.
        const auto before = JurvanSDLibraryAccount::getCurrentUser();
        auto *editor = open(c.editor, QString());
        editor->textView()->setText(c.typed);
        confirm(editor);
        // Unlike a refused text, this alert depends on the reply, so it has to be waited for
        // before the titles are compared.
        ASSERT_TRUE(waitUntil([&] { return !alertTitles().isEmpty(); }));
        EXPECT_EQ(alertTitles(), QStringList{c.alert});
        EXPECT_EQ(toastText(), QString());
        EXPECT_EQ(top(), editor);
        EXPECT_EQ(editor->textView()->text(), c.typed);
        EXPECT_EQ(countTo(QStringLiteral("/api/user/me")), refreshes);
        EXPECT_EQ(JurvanSDLibraryAccount::getCurrentUser(), before) << "nothing stored";
        dismissAlerts();
        // Cleared with the case that set it, as two of the cases share the nickname's path.
        server.faults().clear(c.editor.path);
        stack->popToViewController(start, false);
        uitest::settle();
    }
}

// Going back during a save cancels it without a word: no alert, no toast, nothing stored.
TEST_F(UserInfoSettingTest, GoingBackDuringASaveCancelsItSilently)
{
    signIn(QStringLiteral("aming"));
    // Three seconds keep the save unanswered while the back button is tapped; with a quick reply
    // the test would see a finished save instead of a cancelled one.
    server.faults().inject(QStringLiteral("/api/user/update"), sample::Fault::delayed(std::chrono::milliseconds(3000)));
    auto *editor = open(nameEditor, QStringLiteral("阿明"));
    editor->textView()->setText(QStringLiteral("新名字"));
    confirm(editor);
    // The busy toast shows that the save is under way before the back tap, which gives the later
    // check for its absence a meaning.
    EXPECT_EQ(toastTextNow(), QStringLiteral("上传中…"));
    // Emptied after the save has started, so whatever is stored from here on would come from the
    // cancelled request.
    stored.clear();
    tap(editor->navigationBar()->leftButton());
    EXPECT_TRUE(waitUntil([&] { return top() == start; }));
    EXPECT_TRUE(waitUntil([&] { return toastText().isEmpty(); }));
    EXPECT_EQ(alertTitles(), QStringList());
    EXPECT_TRUE(stored.isEmpty());
    // Zero counts from the start of the test, so this also relies on signing in without a request
    // to this path.
    EXPECT_EQ(countTo(QStringLiteral("/api/user/me")), 0);
    server.faults().clear(QStringLiteral("/api/user/update"));
}

// Return runs the same check and save as "确定"; a tap on the form ends the editing.
TEST_F(UserInfoSettingTest, ReturnConfirmsAsTheButtonDoes)
{
    signIn(QStringLiteral("aming"));
    // The opening value is already one unit too long, so the first Return below must end in the
    // alert and not in a save.
    auto *editor = open(nameEditor, QString(31, QChar(u'名')));
    ASSERT_TRUE(waitUntil([&] { return editor->textView()->isFirstResponder(); }));
    EXPECT_EQ(editor->editingTextView(), editor->textView());
    // This is the editor's own tap recogniser, not the fixture's tap(). It is enabled while a text
    // view is being edited and disabled once editing ends.
    EXPECT_TRUE(editor->tap()->isEnabled());
    tap(editor->scrollView());
    EXPECT_FALSE(editor->textView()->isFirstResponder()) << "a tap on the form ends editing";
    EXPECT_EQ(editor->editingTextView(), nullptr);
    EXPECT_FALSE(editor->tap()->isEnabled());

    // The tap on the form took the focus away, and Return acts on a field being edited, so the
    // focus is taken back first.
    ASSERT_TRUE(editor->textView()->becomeFirstResponder());
    // The key goes to the innermost editor widget, two levels below the field, as a real key press
    // would.
    QTest::keyClick(editor->textView()->textView()->editor(), Qt::Key_Return);
    EXPECT_EQ(alertTitles(), QStringList{QStringLiteral("对不起，超过30字限制")});
    dismissAlerts();
    editor->textView()->setText(QStringLiteral("阿明"));
    ASSERT_TRUE(editor->textView()->becomeFirstResponder());
    QTest::keyClick(editor->textView()->textView()->editor(), Qt::Key_Return);
    // Leaving the screen shows that this Return passed the check and completed the save, where the
    // earlier one stopped at the alert.
    EXPECT_TRUE(waitUntil([&] { return top() == start; }));
    EXPECT_EQ(paramsOf(QStringLiteral("/api/user/update"))[QStringLiteral("name")], QStringLiteral("阿明"));
}

// With no address and the default label the field starts "号楼" with the cursor before it, so that
// the number typed comes first; under a label of the portal's own it starts empty.
TEST_F(UserInfoSettingTest, TheAddressStartsWithTheBuildingSuffixBeforeTheCursor)
{
    signIn(QStringLiteral("aming"));
    auto *editor = open(addrEditor, QString());
    EXPECT_EQ(editor->textView()->text(), QStringLiteral("号楼"));
    // The suffix counts like typed text, so the untouched field already stands at 2 of 10.
    EXPECT_EQ(header(editor), QStringLiteral("哪栋楼（2/10）"));
    ASSERT_TRUE(waitUntil([&] { return editor->textView()->isFirstResponder(); }));
    // Focus is awaited first, since taking it must not move the cursor behind the suffix.
    EXPECT_EQ(editor->textView()->selectedRange(), (pf::TextRange{0, 0}));
    // Typed at position 0, the digits land in front: "12" and "号楼" make "12号楼", which is 4 units.
    QTest::keyClicks(editor->textView()->textView()->editor(), QStringLiteral("12"));
    EXPECT_EQ(editor->textView()->text(), QStringLiteral("12号楼"));
    EXPECT_EQ(header(editor), QStringLiteral("哪栋楼（4/10）"));

    // The manager is shared by the whole program, so the label set here reaches every screen
    // opened until it is restored. The checks in between are EXPECTs, which go on after a failure;
    // a failed ASSERT would return early and leave the label for later tests.
    auto &config = WelmAppInfoManager::defaultManager();
    config.setUserAddr(QStringLiteral("门牌号"));
    auto *custom = open(addrEditor, QString());
    EXPECT_EQ(custom->navigationBar()->title(), QStringLiteral("门牌号"));
    EXPECT_EQ(custom->textView()->text(), QString());
    EXPECT_EQ(header(custom), QStringLiteral("门牌号（0/10）"));
    // A stored address is shown as it is under this label too; the label matters just for an empty
    // one.
    auto *kept = open(addrEditor, QStringLiteral("3幢"));
    EXPECT_EQ(kept->textView()->text(), QStringLiteral("3幢"));
    config.setUserAddr(WelmAppInfoManager::DefaultUserAddr);
}

// The profile editor and each field editor on screen.
TEST_F(UserInfoSettingTest, TheEditorsOnScreen)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    user->userName = QStringLiteral("溪畔阿明");
    user->desc = QStringLiteral("爱好摄影，周末常去云溪湿地");
    user->addr = QStringLiteral("3幢");
    // No sign-in happens in this test: the record made above becomes the current user, so the
    // texts expected below are the ones set here.
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    auto *profile = new JurvanUserInfoViewController(user, nullptr);
    push(profile);
    EXPECT_TRUE(uitest::showsTexts(profile->view(), {QStringLiteral("编辑个人资料"), QStringLiteral("修改头像"), QStringLiteral("昵称"),
                                                      QStringLiteral("溪畔阿明"), QStringLiteral("个人简介"), QStringLiteral("哪栋楼"),
                                                      QStringLiteral("3幢"), QStringLiteral("等级"), QStringLiteral("绑定手机"),
                                                      QStringLiteral("创建密码")}))
        << uitest::visibleTexts(profile->view()).join(' ').toStdString();
    writeShot(QStringLiteral("profile-editor"));

    struct Shot
    {
        Editor editor;
        QString value;
        QString name;
    };
    // A value of 32 characters is opened uncut, which shows the over-limit look without typing.
    // The empty address is drawn with its suffix.
    const Shot shots[] = {{nameEditor, user->userName, QStringLiteral("profile-name-editor")},
                          {nameEditor, QString(32, QChar(u'名')), QStringLiteral("profile-name-editor-over-limit")},
                          {descEditor, user->desc, QStringLiteral("profile-bio-editor")},
                          {addrEditor, QString(), QStringLiteral("profile-address-editor")}};
    for (const Shot &s : shots) {
        SCOPED_TRACE(s.name.toStdString());
        auto *editor = open(s.editor, s.value);
        // The picture is taken once the field has the focus, so each shot shows the editor in its
        // editing state.
        ASSERT_TRUE(waitUntil([&] { return editor->textView()->isFirstResponder(); }));
        const QStringList texts = uitest::visibleTexts(editor->view());
        EXPECT_TRUE(texts.contains(s.editor.title)) << texts.join(' ').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("确定")));
        EXPECT_EQ(editor->headerView()->frame().top(), 0);
        EXPECT_EQ(editor->textView()->frame().top(), editor->headerView()->frame().bottom()) << "the field under the header";
        // A limit of 50 means the bio here, whose field is twice as tall as the other two.
        EXPECT_EQ(editor->textView()->frame().height(), s.editor.limit == 50 ? 90 : 45);
        EXPECT_EQ(editor->textView()->frame().width(), 320);
        writeShot(s.name);
        // Goes back to the profile rather than to the starting screen, because here the editors
        // are stacked on top of it.
        stack->popToViewController(profile, false);
        uitest::settle();
    }
}

} // namespace
