/*
 * Shows a contact form with name, address and phone cells in a test window and checks the texts it
 * returns, its colours, its growth and its handling of focus. Each test builds the form through
 * showForm, which ties it to the fixture's Host. The host answers the form's questions from two
 * flags and records the heights it is told. Tests flip a flag or change a field's text, report the
 * change to the cell by hand, and compare frames with heights measured beforehand.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/JurvanUserContact.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Shared/FormCells/JurvanFormFieldsEditView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

// The host screen as the form sees it: it may refuse editing and growth, and keeps what it heard.
struct Host : JurvanFormFieldsEditViewDelegate
{
    // Both answers start as yes, so a test sets only the one it wants refused. GoogleTest builds a
    // new fixture for each test, so a changed flag does not carry over.
    bool editable = true;
    bool growable = true;
    // Filled in pairs, one entry each per announcement: the height the form is about to take, and
    // the height it still has at that moment. Comparing the two shows that the announcement comes
    // before the change.
    QList<qreal> announcedHeights;
    QList<qreal> heightsWhenAnnounced;
    int didChange = 0;

    bool fieldsEditViewShouldBeginEditing(JurvanFormFieldsEditView *) override { return editable; }
    bool fieldsEditViewShouldChangeFrame(JurvanFormFieldsEditView *) override { return growable; }
    void fieldsEditViewWillChangeFrame(JurvanFormFieldsEditView *view, const QRectF &frame) override
    {
        announcedHeights << frame.height();
        heightsWhenAnnounced << view->frame().height();
    }
    void fieldsEditViewDidChangeFrame(JurvanFormFieldsEditView *, const QRectF &) override { ++didChange; }
};

class JurvanFormFieldsEditViewTest : public frametest::FrameTest
{
protected:
    // Accepts a null contact as well as an empty or filled one. The returned form is already in
    // the window and has its delegate, so a test can read frames and send events at once.
    JurvanFormFieldsEditView *showForm(const std::shared_ptr<JurvanUserContact> &contact)
    {
        // The theme is chosen before the skinColor calls and before the form is built, so neither
        // starts from a theme left by another test.
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        auto *root = new pf::ViewController;
        showRoot(root);
        root->view()->setBackgroundColor(skinColor(SkinPalette::l));
        auto *form = new JurvanFormFieldsEditView(contact);
        form->setDelegate(&host);
        form->setBackgroundColor(skinColor(SkinPalette::l));
        // A height of 1e9 is as good as no limit, so the form answers with the height it needs at
        // a width of 320. That answer becomes its frame, and later growth is measured from it.
        form->setFrame(QRectF(QPointF(0, 64), form->sizeThatFits(QSizeF(320, 1e9))));
        root->view()->addSubview(form);
        uitest::settle();
        return form;
    }
    // Sixty wide characters in a row cannot fit on one line of a 320 wide form, so the field has
    // to grow.
    static const QString longAddress() { return QString(60, QChar(u'溪')); }

    Host host;
};

TEST_F(JurvanFormFieldsEditViewTest, AnEmptyCardGivesEmptyTextsAndTypedTextsComeBackAsTyped)
{
    JurvanFormFieldsEditView *form = showForm(std::make_shared<JurvanUserContact>());
    const auto empty = form->userContact();
    // Qt treats a null and an empty QString as equal, so only isNull tells them apart. The name
    // must come back empty but not null, while userId, which none of the three cells edits, stays
    // null.
    EXPECT_FALSE(empty->name.isNull());
    EXPECT_EQ(empty->name, QString());
    EXPECT_EQ(empty->phone, QString());
    EXPECT_TRUE(empty->userId.isNull());
    form->nameCell()->textView()->setText(QStringLiteral(" 阿明 "));
    form->phoneCell()->textView()->setText(QStringLiteral("0571-1234"));
    EXPECT_EQ(form->userContact()->name, QStringLiteral(" 阿明 ")) << "no trimming";
    EXPECT_EQ(form->phoneCell()->keyboardType(), pf::KeyboardType::PhonePad);
    EXPECT_EQ(form->nameCell()->keyboardType(), pf::KeyboardType::Default);

    // With no field focused there is no focus rectangle, and resigning answers false because there
    // is nothing to give up.
    EXPECT_EQ(form->touchedFocusRect(), QRectF());
    EXPECT_FALSE(form->isFirstResponder());
    EXPECT_FALSE(form->resignFirstResponder());
    for (FieldEditCell *cell : {form->nameCell(), form->addressCell(), form->phoneCell()})
        EXPECT_GE(cell->frame().height(), 44);
}

TEST_F(JurvanFormFieldsEditViewTest, TheFormTakesTheColourAndItsFieldsStayWhite)
{
    JurvanFormFieldsEditView *form = showForm(nullptr);
    form->setBackgroundColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(form->backgroundColor(), QColor(0x12, 0x34, 0x56));
    // The title label is found by its text among the form's descendants. The colour is read from
    // its superview, since that view paints the area behind the title.
    for (const pf::Label *label : form->findChildren<pf::Label *>())
        if (label->text() == JurvanFormFieldsEditView::Title)
            EXPECT_EQ(label->superview()->backgroundColor(), QColor(0x12, 0x34, 0x56)) << "the title area too";
    for (FieldEditCell *cell : {form->nameCell(), form->addressCell(), form->phoneCell()})
        EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
}

TEST_F(JurvanFormFieldsEditViewTest, AGrowingFieldGrowsTheFormByItsOwnGrowthOnlyWhenTheHostAllows)
{
    JurvanFormFieldsEditView *form = showForm(nullptr);
    // Both heights are taken before any text goes in. Later checks are relative to them, so they
    // do not depend on the font's line height.
    const qreal cardHeight = form->frame().height();
    const qreal fieldHeight = form->addressCell()->frame().height();

    host.growable = false;
    form->addressCell()->textView()->setText(longAddress());
    // Reporting the change makes the form ask the host first. A refusal must leave field and form
    // alike, or the field would outgrow the form around it.
    form->addressCell()->jurvanTextViewDidChange(form->addressCell()->textView());
    EXPECT_EQ(form->addressCell()->frame().height(), fieldHeight) << "refused: nothing grows";
    EXPECT_EQ(form->frame().height(), cardHeight);
    EXPECT_TRUE(host.announcedHeights.isEmpty());

    host.growable = true;
    // The text is the same as when the host refused, so the growth has to come from what the field
    // holds now, not from a new edit.
    form->addressCell()->jurvanTextViewDidChange(form->addressCell()->textView());
    const qreal growth = form->addressCell()->frame().height() - fieldHeight;
    ASSERT_GT(growth, 0);
    ASSERT_EQ(host.announcedHeights.size(), 1);
    // The form adds just what the field added: if the field went from 44 to 80, a form of 200
    // would become 236.
    EXPECT_EQ(host.announcedHeights.first(), cardHeight + growth);
    EXPECT_EQ(host.heightsWhenAnnounced.first(), cardHeight) << "announced before the form takes it";
    EXPECT_EQ(form->frame().height(), cardHeight + growth);
    EXPECT_EQ(host.didChange, 1);
    // The phone cell has to move down with the address cell's new bottom edge, leaving no gap or
    // overlap.
    EXPECT_EQ(form->phoneCell()->frame().top(), form->addressCell()->frame().bottom());

    // A missing delegate counts as a no to both questions. The name field takes the long text this
    // time because the address field has already grown.
    form->setDelegate(nullptr);
    form->nameCell()->textView()->setText(longAddress());
    form->nameCell()->jurvanTextViewDidChange(form->nameCell()->textView());
    EXPECT_EQ(form->frame().height(), cardHeight + growth) << "without a host nothing grows";
    EXPECT_FALSE(form->nameCell()->jurvanTextViewShouldBeginEditing(form->nameCell()->textView()))
        << "without a host nothing is edited";
}

TEST_F(JurvanFormFieldsEditViewTest, ReturnEndsNoLineAndKeepsTheField)
{
    JurvanFormFieldsEditView *form = showForm(nullptr);
    JVSDTextView *name = form->nameCell()->textView();
    // The rest of the test needs a focused field, so a failure here stops it before keys are sent
    // to a null widget.
    ASSERT_TRUE(name->becomeFirstResponder());
    uitest::settle();
    QWidget *focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // Keys go to the widget that holds Qt's focus, so they take the same path as real typing.
    QTest::keyClicks(focused, QStringLiteral("Ming"));
    QTest::keyClick(focused, Qt::Key_Return);
    uitest::settle();
    // Return neither adds a line break nor moves on to another field. The form counts as first
    // responder while one of its fields is, and resigning through the form then succeeds.
    EXPECT_EQ(name->text(), QStringLiteral("Ming"));
    EXPECT_TRUE(name->isFirstResponder());
    EXPECT_FALSE(form->phoneCell()->textView()->isFirstResponder());
    EXPECT_TRUE(form->isFirstResponder());
    EXPECT_FALSE(form->touchedFocusRect().isNull());
    EXPECT_TRUE(form->resignFirstResponder());
}

TEST_F(JurvanFormFieldsEditViewTest, Screenshot)
{
    auto contact = std::make_shared<JurvanUserContact>();
    contact->name = QStringLiteral("溪畔阿明");
    contact->address = QStringLiteral("云溪县城关镇云溪路18号老街茶馆二楼，靠近溪口公交站");
    contact->phone = QStringLiteral("0571-12345678");
    JurvanFormFieldsEditView *form = showForm(contact);
    // The address came with the contact and was not typed, so the change is reported by hand. The
    // host allows growth by default, and the field can take the height of its two lines.
    form->addressCell()->jurvanTextViewDidChange(form->addressCell()->textView());
    uitest::settle();
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(&window(), {QStringLiteral("添加联系电话"), QStringLiteral("名称:"),
                                                         QStringLiteral("地址:"), QStringLiteral("电话:")}));
    EXPECT_GT(form->addressCell()->frame().height(), form->nameCell()->frame().height()) << "two lines of address";
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    // The folder sits beside the test program. mkpath also succeeds when it already exists, so the
    // test can be run again.
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("contact-fields-form.png"))));
}

} // namespace
