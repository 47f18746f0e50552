#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/WebBaseViewController.h"

#include <QString>

#include <memory>

class JurvanClip;
class JurvanPlugin;

// The page of a plug-in column (type 1): the column's external page (its `url`, opened as the
// generic web page opens a text address), titled with the column's name unless the opener set
// a title. The drawer pushes it, the More tab presents it; its left button closes it either way.
class JVSDExternalViewController : public WebBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId)
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)

public:
    static inline const QString NibName = QStringLiteral("JVSDExternalViewController");

    explicit JVSDExternalViewController(QObject *parent = nullptr);

    QString itemId() const { return m_itemId; }
    void setItemId(const QString &itemId) { m_itemId = itemId; }
    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &clip);

    // What the page's share offers: the plug-in record of its column.
    std::shared_ptr<JurvanPlugin> plugin() const;

protected:
    void viewDidLoad() override;

private:
    QString m_itemId;
    std::shared_ptr<JurvanClip> m_clip;
};
