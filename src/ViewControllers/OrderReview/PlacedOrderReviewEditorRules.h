#pragma once

#include <QString>
#include <QtGlobal>

// What a review must hold before it is sent, checked in this order: a rating of at least one
// star, then a text of at most 100 UTF-16 units (no text at all passes), and whether publishing
// may start: once a review is on its way or stored, publishing again would send a second one.
class PlacedOrderReviewEditorRules
{
public:
    enum class Check { Accepted, NoRating, TooLong };
    enum class Publishing { Idle, Running, Done };

    static constexpr qsizetype kMaxTextLength = 100;
    static inline const QString NoRatingText = QStringLiteral("请给商品打分");
    static inline const QString TooLongText = QStringLiteral("超过字数限制");

    PlacedOrderReviewEditorRules() = delete;

    static Check check(double rate, const QString &text);
    // Null for an accepted review.
    static QString textOf(Check check);
    static bool canPublish(Publishing state) { return state == Publishing::Idle; }
};
