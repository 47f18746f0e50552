/*
 * Builds and lays out a panel at the bottom of the overlay, and forwards the dialog's events to a
 * delegate. The panel holds one rounded group for the title and ordinary buttons and another for
 * cancel. layoutSubviews() stacks the contents and records their height in m_panelHeight;
 * panelFrame() turns that height into a place at the bottom edge or just below it, and
 * setShownLook() moves the panel between the two.
 */
#include "Platform/UI/Controls/ActionSheet.h"

#include "Platform/UI/Controls/ActionSheetDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace pf {

namespace {

constexpr qreal kMargin = 8;
constexpr qreal kSheetButtonHeight = 44;
constexpr qreal kSheetTitlePadding = 14;
constexpr double kSlideSeconds = 0.3;
const QColor kDestructiveColor(255, 59, 48);

// Clipping keeps the corners of the buttons inside the rounded outline.
View *roundedGroup(View *parent)
{
    auto *group = new View(parent);
    group->setBackgroundColor(QColor(255, 255, 255, 247));
    group->setCornerRadius(4);
    group->setClipsToBounds(true);
    return group;
}

} // namespace

ActionSheet::ActionSheet(const QString &title, ActionSheetDelegate *delegate, const QString &cancelButtonTitle,
                         const QString &destructiveButtonTitle, const QStringList &otherButtonTitles)
{
    m_delegate = delegate;
    m_panel = new View(this);
    m_group = roundedGroup(m_panel);
    m_title = new Label(m_group);
    m_title->setFont(Font::system(13));
    m_title->setTextColor(QColor(143, 143, 143));
    m_title->setTextAlignment(TextAlignment::Center);
    m_title->setNumberOfLines(0);
    m_title->setText(title);
    // The order of these calls sets the numbering: a destructive button, two others and cancel
    // become 0, 1, 2 and 3.
    if (!destructiveButtonTitle.isEmpty())
        m_destructiveIndex = addButton(destructiveButtonTitle);
    for (const QString &other : otherButtonTitles)
        addButton(other);
    if (!cancelButtonTitle.isEmpty())
        setCancelButtonIndex(addButton(cancelButtonTitle));
}

ActionSheet::~ActionSheet() = default;

QString ActionSheet::title() const
{
    return m_title->text();
}

void ActionSheet::setDelegate(ActionSheetDelegate *delegate)
{
    m_delegate = delegate;
}

// With destructive at 0 and cancel at 3 this gives 1; it gives -1 when the sheet has no other
// buttons.
int ActionSheet::firstOtherButtonIndex() const
{
    for (int index = 0; index < numberOfButtons(); ++index) {
        if (index != cancelButtonIndex() && index != m_destructiveIndex)
            return index;
    }
    return -1;
}

void ActionSheet::showInView(View *view)
{
    Q_UNUSED(view); // one window: the key window is the view's window
    present();
}

// Reads both special indices as they stand at the call. Cancel gets a rounded group of its own,
// which layoutSubviews() later reaches as the button's superview.
Button *ActionSheet::makeButton(int index)
{
    const bool cancel = index == cancelButtonIndex();
    return newButton(cancel ? roundedGroup(m_panel) : m_group, index,
                     index == m_destructiveIndex ? kDestructiveColor : kButtonColor,
                     cancel ? Font::boldSystem(20) : Font::system(20));
}

// At a width of 320 with no title, three ordinary buttons and cancel, the group is 304 wide and
// 132 high, cancel starts at 140, and the panel is 192 high.
void ActionSheet::layoutSubviews()
{
    const qreal width = bounds().width() - 2 * kMargin;
    qreal y = 0;
    if (!m_title->text().isEmpty()) {
        const qreal height = m_title->sizeThatFits(QSizeF(width - 2 * kSheetTitlePadding, 0)).height();
        m_title->setFrame(QRectF(kSheetTitlePadding, kSheetTitlePadding, width - 2 * kSheetTitlePadding, height));
        y = height + 2 * kSheetTitlePadding;
    }
    for (int index = 0; index < numberOfButtons(); ++index) {
        Button *choice = button(index);
        if (!choice || index == cancelButtonIndex())
            continue;
        choice->setFrame(QRectF(0, y, width, kSheetButtonHeight));
        y += kSheetButtonHeight;
    }
    m_group->setFrame(QRectF(0, 0, width, y));
    m_panelHeight = y + kMargin;
    if (Button *cancel = button(cancelButtonIndex())) {
        cancel->superview()->setFrame(QRectF(0, m_panelHeight, width, kSheetButtonHeight));
        cancel->setFrame(QRectF(0, 0, width, kSheetButtonHeight));
        m_panelHeight += kSheetButtonHeight + kMargin;
    }
    // Comes last because panelFrame() needs the new height; isPresented() selects the position
    // that matches the dialog's state.
    m_panel->setFrame(panelFrame(isPresented()));
}

QRectF ActionSheet::panelFrame(bool shown) const
{
    const QRectF area = bounds();
    // When hidden, the panel's top sits on the bottom edge, so all of it lies below the view.
    const qreal top = shown ? area.bottom() - m_panelHeight : area.bottom();
    return QRectF(area.left() + kMargin, top, area.width() - 2 * kMargin, m_panelHeight);
}

// This and the four event methods after it do nothing without a delegate.
void ActionSheet::willPresent()
{
    if (ActionSheetDelegate *delegate = m_delegate.get())
        delegate->willPresentActionSheet(this);
}

void ActionSheet::didPresent()
{
    if (ActionSheetDelegate *delegate = m_delegate.get())
        delegate->didPresentActionSheet(this);
}

void ActionSheet::didClickButton(int index)
{
    if (ActionSheetDelegate *delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}

void ActionSheet::willDismiss(int index)
{
    if (ActionSheetDelegate *delegate = m_delegate.get())
        delegate->willDismissWithButtonIndex(this, index);
}

void ActionSheet::didDismiss(int index)
{
    if (ActionSheetDelegate *delegate = m_delegate.get())
        delegate->didDismissWithButtonIndex(this, index);
}

// The slide relies on m_panelHeight from the last layout; it is 0 until layoutSubviews() has run
// once.
void ActionSheet::setShownLook(bool shown)
{
    m_panel->setFrame(panelFrame(shown));
    setAlpha(shown ? 1 : 0);
}

double ActionSheet::transitionSeconds() const
{
    return kSlideSeconds;
}

} // namespace pf
