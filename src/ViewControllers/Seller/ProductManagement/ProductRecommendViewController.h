#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/JurvanFlowViewDataSource.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanProduct;
class ReplyVerdict;
struct ProductRecommendReply;

// "推荐理由": the seller recommends one product to the platform's editors with a reason of at most
// 200 characters. One request at a time, and none once the server accepted; a refusal within the server's waiting time is an alert
// with the last recommendation's time, which ends the screen like a success does. While a reason
// is typed the swipe-back is off, so the reason leaves only through the back button's question.
class ProductRecommendViewController : public JurvanNavigationBarBaseViewController,
                                      public JurvanFlowViewDataSource,
                                      public JVSDTextViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr product READ productRecord WRITE setProductRecord)

public:
    static inline const QString DefaultTitle = QStringLiteral("推荐理由");
    static inline const QString Placeholder = QStringLiteral("请填写推荐理由");
    static inline const QString SendingText = QStringLiteral("正在提交...");
    static inline const QString SucceededText = QStringLiteral("推荐成功提交");
    static inline const QString LeaveQuestion = QStringLiteral("是否放弃推荐?");
    static inline const QString NoteText =
        QStringLiteral("注：\t1.将商品推荐给我们，有机会进入精选频道。\n\t2.同一个商品7天内只能推荐一次。");

    // Done: the success toast or the waiting-time alert is up and the screen is about to leave.
    enum class State { Editing, Sending, Done };

    explicit ProductRecommendViewController(QObject *parent = nullptr);
    ~ProductRecommendViewController() override;

    std::shared_ptr<JurvanProduct> product() const { return m_product; }
    void setProduct(const std::shared_ptr<JurvanProduct> &product) { m_product = product; }
    pf::CodingPtr productRecord() const;
    void setProductRecord(const pf::CodingPtr &record);

    JurvanFlowView *flowView() const { return m_flowView; }
    JVSDTextView *textView() const { return m_textView; }
    pf::Label *textLengthLabel() const { return m_textLengthLabel; }
    pf::Button *rightButton() const { return m_rightButton; }
    State state() const { return m_state; }
    const QList<pf::View *> &subViewsInFlow() const { return m_subViewsInFlow; }

    void navigationLeftButtonTapped() override;
    void navigationRightButtonTapped();

    qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) override;
    pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) override;

    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;

protected:
    void loadView() override;
    void loadNavigationBar() override;
    void viewDidLoad() override;

private:
    void loadNavigationRightButton();
    void loadFlowView();
    JVSDTextView *textViewWithPlaceHolderText(const QString &text, const QRectF &frame, const QMarginsF &textInsets);
    pf::View *spacer(qreal height);
    pf::View *hairline();
    pf::Label *noteLabel();
    void send(const QString &reason);
    void replied(const ProductRecommendReply &reply, const ReplyVerdict &verdict);
    void pop();

    std::shared_ptr<JurvanProduct> m_product;
    QPointer<JurvanFlowView> m_flowView;
    QPointer<JVSDTextView> m_textView;
    QPointer<pf::Label> m_textLengthLabel;
    QPointer<pf::Button> m_rightButton;
    QList<pf::View *> m_subViewsInFlow;
    State m_state = State::Editing;
};
