#pragma once

#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"

#include <QList>
#include <QPointer>
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"

namespace pf {
class Button;
class GestureRecognizer;
class Label;
class Notification;
class TableView;
class TableViewCell;
class TextField;
} // namespace pf

// The frame of the small account forms (the step screens, the change of password): the
// screen's own bar with the back arrow and its title, and under it a grouped table in the skin's
// background "l" that does not scroll. Header and footer backgrounds take a tap that ends editing,
// as do touches on the table outside its fields. Each input row holds one text field, made once
// for its tag; the screens give each field its placeholder and keys when the row is shown.
class AccountFormViewController : public pf::ViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kTextInset = 15;
    static constexpr qreal kButtonHeight = 45;
    static constexpr qreal kAbsentHeight = 0.1;

    explicit AccountFormViewController(QObject *parent = nullptr);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    QList<pf::TextField *> textFields() const;
    // The first field with the tag, or none.
    pf::TextField *textFieldWithTag(int tag) const;
    // Every field gives up the keyboard.
    void resignTextFields();
    void sectionViewTapped() { resignTextFields(); }
    // The form's action button, once its section header was made.
    pf::Button *actionButton() const { return m_actionButton; }

    virtual void navigationLeftButtonTapped() = 0;
    // The action button of the form.
    virtual void headerButtonTapped() = 0;

    // Also the bar's title.
    void setTitle(const QString &title) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    virtual void loadNavigationBar();
    virtual void loadNavigationLeftButton();
    virtual void loadTableView();
    virtual void loadNavigationTitle();

    // Header and footer backgrounds: the table's width and colour, a tap ending editing.
    pf::View *viewForHeader(qreal height);
    pf::View *viewForFooter(qreal height) { return viewForHeader(height); }
    // A section title (bold 14, skin "b") standing 8 points above the bottom of a background.
    pf::View *viewForTextFieldHeader(const QString &title, qreal height);
    pf::Label *addTitleLabel(pf::View *background, const QString &title);
    // The form's action button (skin "d", radius 2.5, 45 high, inset 15) on a background; it
    // calls headerButtonTapped.
    pf::View *viewForBottomHeader(const QString &title, qreal height);
    // A message line (system 14, skin "e", hidden and empty at first) at y 8 of a footer.
    pf::View *viewForPromptFooter(qreal height, qreal labelInset);
    pf::Label *promptLabel() const { return m_promptLabel; }
    void setPromptHidden(bool hidden, const QString &text);

    // The cell of an input row whose field carries the tag: made with its field the first time.
    pf::TableViewCell *textFieldCell(pf::TableView *tableView, int tag);

    // While the screen shows, the table's bottom inset follows the keyboard; a form that may be
    // taller than what is left also scrolls while the keyboard is up.
    void setScrollsWithKeyboard(bool scrolls) { m_scrollsWithKeyboard = scrolls; }
    void setFollowsKeyboard(bool follows) { m_followsKeyboard = follows; }

private:
    void keyboardWillChange(bool showing);
    void backgroundTapped(pf::GestureRecognizer *recognizer);

    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QList<QPointer<pf::TextField>> m_textFields;
    QPointer<pf::Button> m_actionButton;
    QPointer<pf::Label> m_promptLabel;
    bool m_followsKeyboard = false;
    bool m_scrollsWithKeyboard = false;
    KeyboardFollower m_keyboard;
};
