#pragma once

#include <QWebEnginePage>

#include <functional>

namespace pf {

// The engine's page inside a web view: every navigation is put to the view's decider, and the
// page's own dialogs (alert, confirm, prompt, file choosers) neither block the GUI thread
// nor show a desktop window: alerts are dropped, confirm and prompt answer no, no file is chosen.
class WebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    using Decider = std::function<bool(const QUrl &url, NavigationType type, bool isMainFrame)>;

    WebPage(QWebEngineProfile *profile, Decider decider, QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

private:
    Decider m_decider;
};

} // namespace pf
