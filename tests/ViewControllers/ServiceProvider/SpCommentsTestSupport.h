#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/ServiceProvider/SpCommentsListViewController.h"

namespace spcommentstest {

// The comments of a sample provider, opened by class name as the provider page opens them and
// pushed on a stack over a first screen. Provider 901 has seven comments (7960–7966, oldest
// first: voice, three pictures, text with an emoticon, a reply, a voice reply, a picture, an
// author missing from "users"); 902 has none.
class SpCommentsTest : public posttest::DetailPageTest
{
protected:
    SpCommentsTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    ~SpCommentsTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    SpCommentsListViewController *open(const QString &spId)
    {
        auto provider = std::make_shared<JurvanServiceProvider>();
        provider->spId = spId;
        auto made = ScreenByName::make(SpCommentsListViewController::ClassName);
        EXPECT_TRUE(ScreenByName::set(made.get(), "serviceProvider", QVariant::fromValue<pf::CodingPtr>(provider)));
        auto *screen = qobject_cast<SpCommentsListViewController *>(made.release());
        EXPECT_TRUE(screen);
        push(screen);
        EXPECT_TRUE(waitUntil([screen] { return !screen->paging().isLoadingFirstPage(); }));
        uitest::settle();
        return screen;
    }

    // The text of the table's text footer, null for none or the pull footer.
    static QString footerText(const SpCommentsListViewController *screen)
    {
        pf::View *footer = screen->tableView()->tableFooterView();
        if (!footer || footer == screen->dragFooterView())
            return {};
        const auto labels = footer->findChildren<pf::Label *>();
        return labels.isEmpty() ? QString() : labels.first()->text();
    }

    // Whether the text footer has its thin line across the top.
    static bool footerHasTopLine(const SpCommentsListViewController *screen)
    {
        pf::View *footer = screen->tableView()->tableFooterView();
        if (!footer)
            return false;
        for (pf::View *child : footer->subviews()) {
            if (child->frame() == QRectF(0, 0, footer->bounds().width(), 0.5))
                return true;
        }
        return false;
    }
};

} // namespace spcommentstest
