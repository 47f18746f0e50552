#pragma once

#include <QColor>
#include <QString>

#include <functional>

class JurvanActionCellView;
class JurvanActionHeaderFooterView;
class JurvanHeaderFooterView;

namespace pf {
class View;
} // namespace pf

// The rows of the phone-binding form that are its own, each as wide as the form: the terms
// line, the privacy line, the row that asks for a code (and shows the countdown), the notice
// under it while a code is on its way, and the link to send an SMS oneself.
class PhoneBindingRows
{
public:
    static inline const QString GetCodeText = QStringLiteral("点击获取验证码");
    static inline const QString PromptText =
        QStringLiteral("验证码已发送：5分钟内不会重复发送，若未收到，请查看短信是否被屏蔽以及手机信号是否良好。");
    static inline const QString OwnSMSLinkText = QStringLiteral("试试这里");

    using Action = std::function<void()>;

    PhoneBindingRows() = delete;

    // The prefix in skin "b", the terms link in skin "d".
    static JurvanActionHeaderFooterView *agreement(qreal width, const QString &prefix, Action tapped);
    static JurvanHeaderFooterView *warning(qreal width);
    // Centred, with a full-width separator; the tap is its only gesture recognizer.
    static JurvanActionCellView *getCodeRow(qreal width, Action tapped);
    // The countdown's text in skin "b", taps refused; or the invitation in skin "f", taps taken.
    static void showCountdown(JurvanActionCellView *row, const QString &text);
    static void showGetCode(JurvanActionCellView *row);
    static pf::View *prompt(qreal width, const QColor &background);
    static JurvanActionHeaderFooterView *ownSMSLink(qreal width, const QColor &background, Action tapped);
};
