#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class JurvanClip;

namespace pf {
class ViewController;
} // namespace pf

// The post button of a column board: what a tap leads to, and the column's post editor
// ("JurvanNoColumnDeliverViewController", post type 0, a new post in the column and the selected
// tag), presented in a stack of its own. GUI thread.
class ColumnBoardPosting
{
public:
    enum class Gate { Ignore, AskLogin, OpenEditor };

    // The editor's own texts, where a board gives them.
    struct EditorTexts
    {
        QString title;
        QString agreementPlaceholder;
        QString succeedMessage;
        QString failedMessage;
        QString authorizeMessage;
    };

    ColumnBoardPosting() = delete;

    // A column that takes no posts ignores the button; a member posts where the application asks
    // for a login; otherwise only someone without an account is asked to sign in.
    static Gate gate(bool contrib, qint32 loginType, bool anonymous, bool vipNow);
    // The gate for the current column, application and user.
    static Gate gateFor(const JurvanClip *clip);
    // The screen the login alert is shown from: the application's root stack for navigation
    // styles 3 and 4, else the asking screen.
    static pf::ViewController *loginPresenter(pf::ViewController *asking);
    // Nothing when no editor is registered.
    static void openEditor(pf::ViewController *asking, const std::shared_ptr<JurvanClip> &clip, const QString &tagId,
                           const std::optional<EditorTexts> &texts = std::nullopt);
};
