/*
 * Tests the form's fields in a fixed order, stops at the first failure and maps that result to a
 * toast. The kind of post decides whether title and column are tested, while hasEdits looks at the
 * fields alone.
 */
#include "ViewControllers/Forum/Contribute/DeliverFormCheck.h"

#include "Core/Model/Support/JVSDUtilities.h"

namespace {

bool isFilled(const std::optional<QString> &text)
{
    return text && !JVSDUtilities::isEmptyString(*text);
}

} // namespace

DeliverFormCheck::Result DeliverFormCheck::check(const DeliverPostKind &kind, const Fields &fields)
{
    if (kind.requiresTitle() && !isFilled(fields.title))
        return Result::NoTitle;
    if (kind.requiresColumn() && fields.clipId.isEmpty())
        return Result::NoColumn;
    // An absent content differs from an empty one: it fails here even when there are pictures,
    // whereas an empty content passes with at least one.
    if (!fields.content)
        return Result::NoContentRow;
    if (isFilled(fields.content) || fields.imageCount > 0)
        return Result::Passes;
    return Result::EmptyContent;
}

QString DeliverFormCheck::toastFor(Result result)
{
    switch (result) {
    case Result::NoTitle:
        return NoTitleToast;
    case Result::NoColumn:
        return NoColumnToast;
    case Result::EmptyContent:
        return EmptyContentToast;
    case Result::Passes:
    // Both results give a null string, so a caller must look at the result itself to tell a pass
    // from this failure.
    case Result::NoContentRow:
        break;
    }
    return {};
}

bool DeliverFormCheck::hasEdits(const Fields &fields)
{
    return isFilled(fields.title) || isFilled(fields.content) || fields.imageCount > 0;
}
