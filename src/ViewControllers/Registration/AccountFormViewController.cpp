/*
 * Builds the bar and table of an account form and ties its text fields, taps and keyboard handling
 * together. loadView makes the bar first and the table after it, and viewDidLoad then copies the
 * title into the bar. Fields come into being through textFieldCell, which records them in a shared
 * list that the tag lookup, the background tap and the resigning of the keyboard all walk. The
 * keyboard follower runs between appearing and disappearing, and only when the form asked for it.
 * Subclasses supply the reactions to the back arrow and the action button.
 */
#include "ViewControllers/Registration/AccountFormViewController.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/Registration/FormLineHeight.h"

namespace {

// An input row: its one field fills the content less 15 points on each side.
class TextFieldCell : public pf::TableViewCell
{
public:
    TextFieldCell(const QString &identifier, pf::TextField *field) : pf::TableViewCell(identifier), m_field(field)
    {
        setSelectionStyle(SelectionStyle::None);
        contentView()->addSubview(field);
    }

protected:
    void layoutSubviews() override
    {
        pf::TableViewCell::layoutSubviews();
        const QRectF content = contentView()->bounds();
        // The inset is taken off twice, once for each side: a content view 320 wide gives a field
        // at x 15 that is 290 wide.
        m_field->setFrame(QRectF(AccountFormViewController::kTextInset, 0,
                                 content.width() - 2 * AccountFormViewController::kTextInset, content.height()));
    }

private:
    pf::TextField *m_field;
};

} // namespace

AccountFormViewController::AccountFormViewController(QObject *parent) : pf::ViewController(parent)
{
    // The follower gets a function and not a pointer because the table does not exist yet in the
    // constructor; it is looked up when the follower asks for it.
    m_keyboard.setInsetView([this] { return m_tableView.data(); });
    m_keyboard.setWillShow([this](const KeyboardMove &) { keyboardWillChange(true); });
    m_keyboard.setWillHide([this](const KeyboardMove &) { keyboardWillChange(false); });
}

QList<pf::TextField *> AccountFormViewController::textFields() const
{
    QList<pf::TextField *> fields;
    // The list holds guarded pointers, so a field destroyed along with its cell reads as null and
    // is left out here.
    for (const auto &field : m_textFields) {
        if (field)
            fields.append(field);
    }
    return fields;
}

pf::TextField *AccountFormViewController::textFieldWithTag(int tag) const
{
    // A tag is found only after textFieldCell has made the field for it; before that the result is
    // nullptr, so callers have to check.
    for (pf::TextField *field : textFields()) {
        if (field->tag() == tag)
            return field;
    }
    return nullptr;
}

void AccountFormViewController::resignTextFields()
{
    for (pf::TextField *field : textFields())
        field->resignFirstResponder();
}

void AccountFormViewController::setTitle(const QString &title)
{
    pf::ViewController::setTitle(title);
    // The title may be set before the view is loaded, when there is no bar. The base class keeps
    // it, and loadNavigationTitle passes it on once the view has loaded.
    if (m_navigationBar)
        m_navigationBar->setTitle(title);
}

void AccountFormViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    // The bar has to come first: loadTableView reads the bar's lower edge to place the table and
    // inserts the table beneath it. An override of loadNavigationBar must therefore still set
    // m_navigationBar.
    loadNavigationBar();
    loadTableView();
}

void AccountFormViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    loadNavigationTitle();
}

void AccountFormViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->frame().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    loadNavigationLeftButton();
}

void AccountFormViewController::loadNavigationLeftButton()
{
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
}

void AccountFormViewController::loadNavigationTitle()
{
    m_navigationBar->setTitle(title());
}

void AccountFormViewController::loadTableView()
{
    const QRectF area = view()->bounds();
    const qreal top = m_navigationBar->frame().bottom();
    // The table takes what the bar leaves: with a view 568 high and a bar ending at 64, it starts
    // at 64 and is 504 high.
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setScrollEnabled(false);
    auto *tap = new pf::TapGestureRecognizer;
    // Touches still reach the rows and fields below the recognizer; otherwise a recognised tap
    // would cancel them.
    tap->setCancelsTouchesInView(false);
    tap->addAction([this](pf::GestureRecognizer *recognizer) { backgroundTapped(recognizer); });
    m_tableView->addGestureRecognizer(tap);
    view()->insertSubviewBelow(m_tableView, m_navigationBar);
}

void AccountFormViewController::backgroundTapped(pf::GestureRecognizer *recognizer)
{
    for (pf::TextField *field : textFields()) {
        // The touch is converted into each field's own coordinates, so it can be compared with
        // that field's bounds. A touch inside a field returns early and leaves the editing as it
        // is.
        if (field->bounds().contains(recognizer->locationInView(field)))
            return;
    }
    resignTextFields();
}

void AccountFormViewController::viewWillAppear(bool animated)
{
    pf::ViewController::viewWillAppear(animated);
    // The flag is read at this moment, so a form has to call setFollowsKeyboard before it appears;
    // a later change counts from the next appearance. Stopping needs no such test.
    if (m_followsKeyboard)
        m_keyboard.start();
}

void AccountFormViewController::viewWillDisappear(bool animated)
{
    pf::ViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

void AccountFormViewController::keyboardWillChange(bool showing)
{
    // Scrolling is switched on as the keyboard comes and off again as it goes, matching the
    // table's initial state. Without the flag the table's scroll setting is left alone.
    if (m_scrollsWithKeyboard)
        m_tableView->setScrollEnabled(showing);
}

pf::View *AccountFormViewController::viewForHeader(qreal height)
{
    // The width and colour are copied from the table as it is now, so the table must exist before
    // a header or footer is built.
    auto *background = new pf::View(QRectF(0, 0, m_tableView->frame().width(), height));
    background->setBackgroundColor(m_tableView->backgroundColor());
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { sectionViewTapped(); });
    background->addGestureRecognizer(tap);
    return background;
}

pf::Label *AccountFormViewController::addTitleLabel(pf::View *background, const QString &title)
{
    const QFont font = pf::Font::boldSystem(14);
    const qreal height = formLineHeight(font);
    const QRectF area = background->bounds();
    // The label is placed from the bottom up: in a background 40 high with a line height of 17, it
    // starts at 40 - 8 - 17 = 15. A header lower than the line plus 8 would push it above the top
    // edge.
    auto *label = new pf::Label(
        QRectF(kTextInset, area.height() - 8 - height, area.width() - 2 * kTextInset, height), background);
    label->setFont(font);
    label->setTextColor(skinColor(SkinPalette::b));
    label->setBackgroundColor(background->backgroundColor());
    label->setText(title);
    return label;
}

pf::View *AccountFormViewController::viewForTextFieldHeader(const QString &title, qreal height)
{
    pf::View *background = viewForHeader(height);
    addTitleLabel(background, title);
    return background;
}

pf::View *AccountFormViewController::viewForBottomHeader(const QString &title, qreal height)
{
    pf::View *background = viewForHeader(height);
    auto *button =
        new pf::Button(QRectF(kTextInset, 0, background->bounds().width() - 2 * kTextInset, kButtonHeight), background);
    button->setBackgroundColor(skinColor(SkinPalette::d));
    button->setCornerRadius(2.5);
    button->setClipsToBounds(true);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { headerButtonTapped(); });
    // Each call makes a new button, and actionButton() then refers to the latest one. The pointer
    // is guarded, so it turns null when that button is destroyed.
    m_actionButton = button;
    return background;
}

pf::View *AccountFormViewController::viewForPromptFooter(qreal height, qreal labelInset)
{
    pf::View *background = viewForFooter(height);
    const QFont font = pf::Font::system(14);
    auto *label = new pf::Label(
        QRectF(labelInset, 8, background->bounds().width() - 2 * labelInset, formLineHeight(font)), background);
    label->setFont(font);
    label->setTextColor(skinColor(SkinPalette::e));
    label->setBackgroundColor(background->backgroundColor());
    label->setHidden(true);
    // Kept so that setPromptHidden can reach the label later; a footer built again replaces it
    // with a fresh, hidden label.
    m_promptLabel = label;
    return background;
}

void AccountFormViewController::setPromptHidden(bool hidden, const QString &text)
{
    // Before the footer is made there is no label, and the call is dropped without remembering the
    // text.
    if (!m_promptLabel)
        return;
    m_promptLabel->setHidden(hidden);
    m_promptLabel->setText(text);
}

pf::TableViewCell *AccountFormViewController::textFieldCell(pf::TableView *tableView, int tag)
{
    // The tag is part of the identifier, so tag 2 gives "CellIdentifier2". A reused cell thus
    // brings back the field of its own row, with its text and delegate; one shared identifier
    // would let rows swap fields.
    const QString identifier = CellIdentifier + QString::number(tag);
    if (pf::TableViewCell *reused = tableView->dequeueReusableCell(identifier))
        return reused;
    auto *field = new pf::TextField;
    field->setFont(pf::Font::system(16));
    field->setClearButtonMode(pf::TextField::ViewMode::WhileEditing);
    field->setTag(tag);
    field->setDelegate(this);
    m_textFields.append(field);
    return new TextFieldCell(identifier, field);
}
