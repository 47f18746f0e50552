/*
 * Decides whether a post may be started in a column and opens the editor for it. gateFor collects
 * the column and account state, and gate turns it into an answer without side effects. openEditor
 * does not consult the gate, so callers ask first; for a login, loginPresenter picks the screen to
 * present from.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardPosting.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"

ColumnBoardPosting::Gate ColumnBoardPosting::gate(bool contrib, qint32 loginType, bool anonymous, bool vipNow)
{
    if (!contrib)
        return Gate::Ignore;
    // A VIP with a non-zero login type passes even when anonymous: type 1 opens the editor, while
    // type 0 with the same flags asks for a login.
    if (loginType != 0 && vipNow)
        return Gate::OpenEditor;
    return anonymous ? Gate::AskLogin : Gate::OpenEditor;
}

ColumnBoardPosting::Gate ColumnBoardPosting::gateFor(const JurvanClip *clip)
{
    // No column counts as one that takes no posts, so the answer is Ignore.
    return gate(clip && clip->contrib, WelmAppInfoManager::defaultManager().loginType(),
                JVSDUtilities::isAnonymouseUser(), JurvanAppStatus::sharedInstance().isVipNow());
}

pf::ViewController *ColumnBoardPosting::loginPresenter(pf::ViewController *asking)
{
    if (FeedScreenRules::presentsLoginFromRoot(WelmAppInfoManager::defaultManager().naviStyle())) {
        // Without a root stack the asking screen presents the login itself.
        if (pf::NavigationController *root = FramePresenter::rootStack(asking))
            return root;
    }
    return asking;
}

void ColumnBoardPosting::openEditor(pf::ViewController *asking, const std::shared_ptr<JurvanClip> &clip,
                                    const QString &tagId, const std::optional<EditorTexts> &texts)
{
    auto editor = ScreenByName::make(QStringLiteral("JurvanNoColumnDeliverViewController"));
    if (!editor)
        return;
    // Properties are set by name, so renaming one in the editor is not caught at compile time
    // here.
    ScreenByName::set(editor.get(), "postClip", QVariant::fromValue(pf::CodingPtr(clip)));
    ScreenByName::set(editor.get(), "tagId", tagId);
    ScreenByName::set(editor.get(), "postType", 0);
    ScreenByName::set(editor.get(), "newContribute", true);
    // Without texts the editor keeps the title and messages it was made with.
    if (texts) {
        editor->setTitle(texts->title);
        ScreenByName::set(editor.get(), "agreementPlaceholder", texts->agreementPlaceholder);
        ScreenByName::set(editor.get(), "succeedMessage", texts->succeedMessage);
        ScreenByName::set(editor.get(), "failedMessage", texts->failedMessage);
        ScreenByName::set(editor.get(), "authorizeMessage", texts->authorizeMessage);
    }
    editor->setHidesBottomBarWhenPushed(true);
    // Ownership moves to the presenter here, so everything must be set on the editor before this.
    FramePresenter::presentModally(std::move(editor), asking);
}
