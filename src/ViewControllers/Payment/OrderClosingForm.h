#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the seller fills in to close an order: a reason from the server's list and a message to
// the buyer. A close goes out only with a reason the server offered, never a blank one.
class OrderClosingForm
{
public:
    static inline const QString OtherReason = QStringLiteral("其它");
    static constexpr qsizetype kRemarkLimit = 100; // UTF-16 units

    enum class Check { Ready, TooLong, NoReason, NeedsDetail };

    // The reasons a reply offered (`ReplyReading::textsOf`; blank ones are skipped). The first
    // reason is chosen unless the chosen one is still offered. Answers whether there was a list.
    bool takeReasons(const std::optional<QStringList> &offered);
    const QStringList &reasons() const { return m_reasons; }
    // Null until a reason is chosen.
    QString reason() const { return m_reason; }
    // Answers whether the index named an offered reason.
    bool chooseReason(qsizetype index);
    qsizetype chosenIndex() const { return m_reasons.indexOf(m_reason); }

    QString remark() const { return m_remark; }
    void setRemark(const QString &remark) { m_remark = remark; }

    // The first rule the form breaks, in the order the seller is told: the message's length, a
    // missing reason, "其它" without a message.
    Check check() const;

private:
    QStringList m_reasons;
    QString m_reason;
    QString m_remark;
};
