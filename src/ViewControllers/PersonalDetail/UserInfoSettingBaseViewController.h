#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class JurvanUser;

// The base of the screens that change one text field of the signed-in user's profile: a header
// with the field's title and its counter "（count/limit）", one text field, and "确定" (or Return),
// which checks the text, sends it, stores it in the current user, refreshes the user from the
// server and goes back. The profile editor learns the new value from the stored user. Typing is
// never stopped at the limit; only confirming is refused. A failed save keeps the screen and the
// text.
class UserInfoSettingBaseViewController : public JurvanScrollViewController
{
    Q_OBJECT

public:
    static inline const QString ConfirmText = QStringLiteral("确定");
    static inline const QString UploadingText = QStringLiteral("上传中…");

    JurvanAttributedHeaderFooterView *headerView() const { return m_headerView; }
    JVSDTextView *textView() const { return m_textView; }
    JVSDTextView *editingTextView() const { return m_editingTextView; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }

    // Shows the refusal itself when the text may not be sent.
    bool isValidText() const;
    AttributedText attributedTextWithCount(qsizetype count) const;

    void navigationLeftButtonTapped() override;
    void navigationRightButtonTapped() override;

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;

protected:
    struct Field
    {
        QString headerTitle;
        qint64 limit = 0;
        bool refusesEmpty = false;
        qreal height = kRowHeight;
        // Sets the saved text on the stored user.
        std::function<void(JurvanUser &user, const QString &text)> store;
    };
    // Answers the failure text (null when the save succeeded) and what the failure diagnostic
    // says of it.
    using SaveCompletion = std::function<void(const QString &failure, const QString &diagnostic)>;

    UserInfoSettingBaseViewController(const QString &title, Field field, QObject *parent);

    // The server call of the field; the completion runs on the main queue.
    virtual WelmRequestOperation::Ptr sendText(const QString &text, SaveCompletion completion) = 0;
    // What the field shows once the view has loaded, and where the cursor stands.
    virtual UserInfoFieldRules::Prefill prefill() const = 0;

    void loadNavigationRightButton() override;
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidEndPopover() override;

private:
    void endEditing();
    void save(const QString &text);
    void cancelSave();

    Field m_field;
    QPointer<JurvanAttributedHeaderFooterView> m_headerView;
    QPointer<JVSDTextView> m_textView;
    QPointer<JVSDTextView> m_editingTextView;
    QPointer<pf::TapGestureRecognizer> m_tap;
    // Set when the running save was cancelled by leaving.
    std::shared_ptr<bool> m_saveCancelled;
};
