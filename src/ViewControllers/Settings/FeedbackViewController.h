#pragma once

#include "ViewControllers/Settings/SettingsSuperViewController.h"
#include "ViewControllers/Shared/Share/JVSDFeedbackTextView.h"

// "意见反馈": a free-text opinion and an e-mail address for the answer, sent with the "feedback"
// call. The address is remembered per app. "发送" (or the field's Send key) is ignored while a
// send runs. GUI thread.
class FeedbackViewController : public SettingsSuperViewController, public JVSDFeedbackTextViewDelegate
{
    Q_OBJECT

public:
    static inline const QString EmailKeyName = QStringLiteral("userEmailAddress");
    static inline const QString EmptyTextMessage = QStringLiteral("你不说我怎么知道你想要呢？");
    static inline const QString InvalidEmailMessage = QStringLiteral("邮箱地址无效");
    static inline const QString FailedMessage = QStringLiteral("发送失败");

    FeedbackViewController();

    // "text\nEmail: address".
    static QString contentFor(const QString &text, const QString &address);
    // The remembered address of this app, or null.
    static QString rememberedEmail();

    JVSDFeedbackTextView *textView() const { return m_textView; }
    bool isSending() const { return m_sending; }
    void sendButtonTapped();
    void leftNavigationButtonTapped();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    bool JVSDFeedbackTextViewShouldReturn(JVSDFeedbackTextView *view) override;

protected:
    void viewDidLoad() override;

private:
    qreal rowHeight();
    void showToastWithText(const QString &text);

    QPointer<JVSDFeedbackTextView> m_textView;
    bool m_sending = false;
};
