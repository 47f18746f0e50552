#pragma once

#include "ViewControllers/Forum/Contribute/DeliverPostKind.h"

#include <QString>

#include <optional>

// The checks a post editor's form passes before it is published, and whether leaving it would
// drop anything. Texts are absent for rows the form does not have. Any thread.
class DeliverFormCheck
{
public:
    static inline const QString NoTitleToast = QStringLiteral("主啊，请赐予一个标题～");
    static inline const QString NoColumnToast = QStringLiteral("请选择文章所属的栏目～");
    static inline const QString EmptyContentToast = QStringLiteral("空内容不太好发表哦～");

    struct Fields
    {
        std::optional<QString> title;
        std::optional<QString> content;
        QString clipId;
        qsizetype imageCount = 0;
    };

    // In order: a title where the kind needs one, a column where it needs one, then content or
    // pictures. A form without a content row fails without a word.
    enum class Result { Passes, NoTitle, NoColumn, NoContentRow, EmptyContent };

    DeliverFormCheck() = delete;

    static Result check(const DeliverPostKind &kind, const Fields &fields);
    // The toast of a failure; null when it passes or says nothing.
    static QString toastFor(Result result);
    // A title, content or a picture: leaving asks whether to keep a draft.
    static bool hasEdits(const Fields &fields);
};
