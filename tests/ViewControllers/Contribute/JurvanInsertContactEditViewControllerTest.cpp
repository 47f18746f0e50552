/*
 * Checks the rules for a contact card and the editor that creates, changes or removes one. The
 * editor reports its outcome by notification, so the fixture records the name of each save or
 * delete notice and the card it carried. Requests that reached the test server are counted
 * separately, which tells a local answer from one that needed the server. Saving a changed card is
 * asynchronous, and those tests wait before they look at the outcome.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/Model/JurvanUserContact.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Forum/Contribute/JurvanInsertContactEditViewController.h"

#include <QApplication>

namespace {

std::shared_ptr<JurvanUserContact> card(const QString &name, const QString &address, const QString &phone)
{
    auto contact = std::make_shared<JurvanUserContact>();
    contact->name = name;
    contact->address = address;
    contact->phone = phone;
    return contact;
}

// An empty error means the card is valid. The first row has both an empty name and a bad phone and
// expects the name's message, so the name is checked before the phone.
TEST(ContactCardChecks, TheFirstFailedCheckNamesTheProblem)
{
    const QString phoneError = QStringLiteral("电话号码只允许输入阿拉伯数字、“-”号和空格，请输入有效电话号码");
    // The rows sit on both sides of each limit: a name of 15 characters passes and 16 fails, an
    // address of 40 passes and 41 fails. For the phone, "12" is accepted and "1" is not, and a
    // hyphen or space is allowed only singly and between digits.
    const struct
    {
        QString name, address, phone, error;
    } cases[] = {
        {"", "城南", "x", "请输入有效的联系信息"},
        {QString(15, QChar(u'名')), "", "12", ""},
        {QString(16, QChar(u'名')), "", "12", "联系人名字过长"},
        {"阿明", QString(40, QChar(u'址')), "0571-12345678", ""},
        {"阿明", QString(41, QChar(u'址')), "139 1234 5678", "联系人地址过长"},
        {"阿明", "", "1", phoneError},
        {"阿明", "", "", phoneError},
        {"阿明", "", "139--1234", phoneError},
        {"阿明", "", "-139", phoneError},
        {"阿明", "", "139 ", phoneError},
        {"阿明", "", "139a", phoneError},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JurvanInsertContactEditViewController::errorOfUserContact(*card(c.name, c.address, c.phone)), c.error)
            << c.name.toStdString() << " / " << c.phone.toStdString();
}

class ContactEditorTest : public accounttest::AccountTest
{
protected:
    ContactEditorTest()
    {
        // Both observers are tied to watch, a member of the fixture. The name is captured by value
        // because the loop variable is gone by the time a notification arrives.
        for (const QString &name : {JurvanInsertContactEditViewDidSaveContact, JurvanInsertContactEditViewDidDeleteContact})
            pf::NotificationCenter::defaultCenter().addObserver(&watch, name, [this, name](const pf::Notification &n) {
                posted.append(name);
                // The cast gives null when the notification carries something other than a contact
                // card.
                postedCard = std::dynamic_pointer_cast<JurvanUserContact>(n.object().value<pf::CodingPtr>());
            });
    }
    // The call is static and not bound to one editor, so it also clears a dialog that a test left
    // standing.
    ~ContactEditorTest() override { pf::OverlayDialog::dismissAllAsCancelled(); }

    JurvanInsertContactEditViewController *open(const std::shared_ptr<JurvanUserContact> &contact)
    {
        auto *editor = new JurvanInsertContactEditViewController(contact);
        push(editor);
        uitest::settle();
        return editor;
    }
    // Sets the text without focus or keys; the tap test below is the one that goes through real
    // input.
    static void type(FieldEditCell *cell, const QString &text) { cell->textView()->setText(text); }
    qsizetype saves() { return server.requests().to(QStringLiteral("/api/user/saveContact")).size(); }

    QObject watch;
    QStringList posted;
    std::shared_ptr<JurvanUserContact> postedCard;
};

TEST_F(ContactEditorTest, ASavedCardComesBackFromTheServerAndTheEditorCloses)
{
    // The server refuses to save for a user who is not signed in, so this has to come before the
    // save.
    signIn(QStringLiteral("aming"));
    auto *editor = open(nullptr);
    EXPECT_EQ(editor->navigationBar()->title(), QStringLiteral("添加联系电话"));
    EXPECT_EQ(editor->deleteButton(), nullptr) << "no card, no delete area";
    type(editor->userInfoView()->nameCell(), QStringLiteral("阿明"));
    type(editor->userInfoView()->phoneCell(), QStringLiteral("0571-12345678"));
    writeShot(QStringLiteral("contact_editor_new"));

    editor->navigationRightButtonTapped();

    // The save button starts a request, and the notice is posted only after the reply. The
    // assertion stops the test on a timeout, since postedCard would still be null.
    ASSERT_TRUE(waitUntil([this] { return !posted.isEmpty(); }));
    EXPECT_EQ(posted, QStringList{JurvanInsertContactEditViewDidSaveContact});
    EXPECT_EQ(postedCard->phone, QStringLiteral("0571-12345678"));
    // No id was entered in the form, so a filled one shows that the card comes from the reply.
    EXPECT_FALSE(postedCard->userId.isEmpty());
    uitest::settle();
    EXPECT_EQ(top(), start);
}

// A tap on a field keeps the keyboard and the keys type into the field, though a tap elsewhere
// on the form ends editing.
TEST_F(ContactEditorTest, TappedFieldsTakeWhatIsTyped)
{
    auto *editor = open(nullptr);
    const struct
    {
        FieldEditCell *cell;
        QString typed;
    } cases[] = {
        // Key clicks carry Latin-1 only; the fields take any text typed into them.
        {editor->userInfoView()->nameCell(), QStringLiteral("A Ming")},
        {editor->userInfoView()->addressCell(), QStringLiteral("8 South Road")},
        {editor->userInfoView()->phoneCell(), QStringLiteral("0571-12345678")},
    };
    uitest::Finger finger(window());
    for (const auto &c : cases) {
        const pf::View *field = c.cell->textView();
        // The null target yields the point in window coordinates, which is what a finger placed on
        // the window needs.
        finger.tap(field->convertPointTo(field->bounds().center(), nullptr));
        uitest::settle();
        EXPECT_TRUE(c.cell->textView()->isFirstResponder()) << c.typed.toStdString();
        // If no widget has the focus no keys are sent, and the comparison below then fails instead
        // of the test crashing.
        if (QWidget *focused = QApplication::focusWidget())
            QTest::keyClicks(focused, c.typed);
        EXPECT_EQ(c.cell->textView()->text(), c.typed);
    }
    // Above the on-screen keyboard, whose keys would take the tap.
    finger.tap(QPointF(160, 330));
    uitest::settle();
    EXPECT_FALSE(editor->userInfoView()->isFirstResponder()) << "a tap on the empty form ends editing";
}

TEST_F(ContactEditorTest, AnUnchangedCardIsReportedWithoutAskingTheServer)
{
    auto *editor = open(card(QStringLiteral("阿明"), QStringLiteral("城南"), QStringLiteral("12")));
    // Nothing was typed, so the notice is expected at once, without waiting for a reply.
    editor->navigationRightButtonTapped();
    EXPECT_EQ(posted, QStringList{JurvanInsertContactEditViewDidSaveContact});
    EXPECT_EQ(saves(), 0);
}

TEST_F(ContactEditorTest, ARefusedOrEmptyReplyKeepsTheEditorOpenAsTyped)
{
    // Not signed in: the server refuses; a reply without a card is no card either.
    auto *editor = open(card(QStringLiteral("阿明"), QString(), QStringLiteral("12")));
    // A real change is needed here, because an unchanged card would be reported without any
    // request.
    type(editor->userInfoView()->phoneCell(), QStringLiteral("13912345678"));
    editor->navigationRightButtonTapped();
    // This only proves that the request arrived. The reply still has to be handled, so posted
    // tasks are run before checking that nothing was announced.
    ASSERT_TRUE(waitUntil([this] { return saves() == 1; }));
    waitForPostedTasks();
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(top(), editor);
    // The button has to accept taps again after the refusal, otherwise the user could not retry
    // with what was typed.
    EXPECT_TRUE(waitUntil([editor] { return editor->saveButton()->isUserInteractionEnabled(); }));
    EXPECT_EQ(editor->userInfoView()->userContact()->phone, QStringLiteral("13912345678"));
}

TEST_F(ContactEditorTest, DeletingTakesTheCardOffThePostOnly)
{
    auto *editor = open(card(QStringLiteral("阿明"), QString(), QStringLiteral("12")));
    ASSERT_NE(editor->deleteButton(), nullptr);
    writeShot(QStringLiteral("contact_editor_with_card"));
    editor->deleteUserContact();
    EXPECT_EQ(posted, QStringList{JurvanInsertContactEditViewDidDeleteContact});
    // The delete notice carries the removed card, so a listener can still read it, and no save
    // request is sent for it.
    EXPECT_EQ(postedCard->name, QStringLiteral("阿明"));
    EXPECT_EQ(saves(), 0);
}

} // namespace
