#include "ViewControllers/PersonalDetail/UserInfoSettingBaseViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"
#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

namespace {
const QRectF kConfirmButtonFrame(255, 6, 55, 31);
} // namespace

UserInfoSettingBaseViewController::UserInfoSettingBaseViewController(const QString &title, Field field, QObject *parent)
    : JurvanScrollViewController(QString(), parent),
      m_field(std::move(field))
{
    setTitle(title);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

void UserInfoSettingBaseViewController::loadNavigationRightButton()
{
    auto *confirm = new pf::Button(kConfirmButtonFrame);
    confirm->setTitle(ConfirmText);
    confirm->setTitleColor(skinColor(SkinPalette::i));
    confirm->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(confirm);
}

void UserInfoSettingBaseViewController::loadScrollSubviews()
{
    m_tap = new pf::TapGestureRecognizer;
    m_tap->setEnabled(false);
    m_tap->addAction([this](pf::GestureRecognizer *) {
        if (m_editingTextView)
            m_editingTextView->resignFirstResponder();
    });
    scrollView()->addGestureRecognizer(m_tap);
    scrollView()->panGestureRecognizer()->requireGestureRecognizerToFail(m_tap);

    m_headerView = headerViewWithOrigin(QPointF(), attributedTextWithCount(0));
    addCustomScrollSubview(m_headerView);
    m_textView = textViewWithOrigin(QPointF(), m_field.height, QString());
    m_textView->setReturnKeyType(pf::ReturnKeyType::Done);
    addCustomScrollSubview(m_textView);
}

void UserInfoSettingBaseViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    rearrangeScrollView();
    const UserInfoFieldRules::Prefill opening = prefill();
    if (opening.text.isEmpty())
        return;
    m_textView->setText(opening.text);
    m_textView->setSelectedRange(pf::TextRange{int(opening.cursor), 0});
}

void UserInfoSettingBaseViewController::viewDidAppear(bool animated)
{
    JurvanScrollViewController::viewDidAppear(animated);
    m_textView->becomeFirstResponder();
}

AttributedText UserInfoSettingBaseViewController::attributedTextWithCount(qsizetype count) const
{
    return JVSDUtilitiesCountTexts::attributedTextWithTitle(m_field.headerTitle, quint64(count), m_field.limit);
}

bool UserInfoSettingBaseViewController::isValidText() const
{
    const QString refusal = UserInfoFieldRules::refusal(m_textView->text(), m_field.limit, m_field.refusesEmpty);
    if (refusal.isNull())
        return true;
    JVSDUtilitiesAlerts::alertErrorMessage(refusal);
    return false;
}

// Editing

bool UserInfoSettingBaseViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    m_editingTextView = textView;
    m_tap->setEnabled(true);
    return true;
}

void UserInfoSettingBaseViewController::endEditing()
{
    if (m_editingTextView)
        m_editingTextView->resignFirstResponder();
    m_editingTextView = nullptr;
    m_tap->setEnabled(false);
}

void UserInfoSettingBaseViewController::jurvanTextViewDidReturn(JVSDTextView *)
{
    endEditing();
    navigationRightButtonTapped();
}

void UserInfoSettingBaseViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    if (textView != m_editingTextView)
        return;
    m_editingTextView = nullptr;
    m_tap->setEnabled(false);
}

bool UserInfoSettingBaseViewController::jurvanTextViewShouldChangeFrame(JVSDTextView *, const QRectF &)
{
    return false;
}

void UserInfoSettingBaseViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    if (m_headerView)
        m_headerView->setAttributedText(attributedTextWithCount(UserInfoFieldRules::count(textView->text())));
}

// Saving

void UserInfoSettingBaseViewController::cancelSave()
{
    if (m_saveCancelled)
        *m_saveCancelled = true;
    if (const auto operation = activeOperation())
        operation->cancel();
}

void UserInfoSettingBaseViewController::navigationLeftButtonTapped()
{
    cancelSave();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void UserInfoSettingBaseViewController::navigationRightButtonTapped()
{
    if (!isValidText())
        return;
    endEditing();
    save(m_textView->text());
}

// The answer is taken even when the screen is gone: the user is stored and a refusal alerted;
// only going back needs the screen. A save cancelled by going back says nothing.
void UserInfoSettingBaseViewController::save(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), UploadingText, JVSDUtilitiesToast::kGravityCenter);
    auto cancelled = std::make_shared<bool>(false);
    m_saveCancelled = cancelled;
    QPointer<UserInfoSettingBaseViewController> self(this);
    const auto store = m_field.store;
    setActiveOperation(sendText(text, [self, cancelled, store, text](const QString &failure, const QString &diagnostic) {
        if (*cancelled) {
            JVSDUtilitiesToast::removeToastFromParentView();
            return;
        }
        if (!failure.isNull()) {
            JVSDUtilitiesAlerts::alertErrorMessage(failure);
            JVSDUtilitiesToast::removeToastFromParentView();
            PRINT_FAILURE_DIAGNOSTIC(diagnostic);
            return;
        }
        if (const auto current = JurvanSDLibraryAccount::getCurrentUser()) {
            auto changed = std::make_shared<JurvanUser>(*current);
            store(*changed, text);
            JurvanSDLibraryAccount::setUser(changed);
        }
        JurvanSDLibraryUserServices::getUserMeWithCompletionBlock([self](bool succeeded, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!succeeded)
                PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(QJsonValue(), error));
            else if (self)
                self->dismiss();
        });
    }));
}

void UserInfoSettingBaseViewController::viewDidEndPopover()
{
    cancelSave();
    JurvanScrollViewController::viewDidEndPopover();
}
