#pragma once

#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace pf {
class ActivityIndicator;
class Button;
class Label;
} // namespace pf

// What the window shows while there is nothing else to show: before the first start-up reply
// of an app that has no stored columns ("正在获取数据..." under a turning wheel), and after a
// start-up that failed with nothing stored (what went wrong, the server asked, and "重新连接").
// It covers the screen below the status bar in the skin's background colour. A retry that fails
// again is told by a toast as well: the page it returns to looks just as before. GUI thread.
class StartupStatusView : public pf::View
{
    Q_OBJECT

public:
    using Retry = std::function<void()>;

    static inline const QString LoadingText = QStringLiteral("正在获取数据...");
    static inline const QString FailureTitle = QStringLiteral("无法连接服务器");
    static inline const QString RetryTitle = QStringLiteral("重新连接");

    explicit StartupStatusView(const QRectF &frame, QWidget *parent = nullptr);

    void showLoading();
    // The detail names the server and the reason.
    void showFailure(const QString &detail, Retry retry);

    bool isShowingFailure() const { return m_showingFailure; }
    pf::Button *retryButton() const;
    QString detailText() const;

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::ActivityIndicator> m_wheel;
    QPointer<pf::Label> m_title;
    QPointer<pf::Label> m_detail;
    QPointer<pf::Button> m_retryButton;
    Retry m_retry;
    bool m_showingFailure = false;
    bool m_retrying = false;
};
