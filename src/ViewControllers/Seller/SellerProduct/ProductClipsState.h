#pragma once

#include "Core/Model/ProductClip.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Where a product's column application stands, as the last "product/listClips" reply said,
// and the columns the seller has ticked. No widgets: the column application screen shows it.
struct ProductClipsReply;

class ProductClipsState
{
public:
    static constexpr int kApprovedStatus = 1;
    // After an approval, a new application waits this long after the approved one.
    static constexpr qint64 kReapplySeconds = 2592000;
    static inline const QString NoClipsText = QStringLiteral("暂无分类栏目");
    static inline const QString ReviewingText = QStringLiteral("正在审核，请耐心等待");

    // Takes the state the reply said; answers the full column list when the reply carries one.
    std::optional<ProductClip::List> applyReply(const ProductClipsReply &reply);

    // The second run of the header line.
    QString statusText() const;
    // Whether a new application may be sent now.
    bool isSubmitOpen(const QDateTime &now) const;
    // Ticks as the reply left them: the approved columns once approved, else the applied ones.
    void resetSelection();
    // Ticks or unticks a column; answers whether it is ticked afterwards.
    bool toggle(const QString &clipId);
    bool isSelected(const QString &clipId) const { return selectedClips.contains(clipId); }

    // What "product/applyClip" sends as "productId": the product's id, else the batch's ids.
    static QString applicationProductIds(const QString &productId, const QString &productIds);

    QDateTime applyTime;
    QDateTime approveTime;
    int clipStatus = 0;
    ProductClip::List clipsApplied;
    ProductClip::List clipsApproved;
    QStringList selectedClips;

private:
    bool isApproved() const { return approveTime.isValid() && clipStatus == kApprovedStatus; }
};
