#pragma once

namespace pf {
class View;
} // namespace pf

// What the share panel (ShareActionView and its variants, made by the sharing screens) tells the
// screen that showed it: the target the user tapped, each with the panel, and the panel's
// showing and going. Every call is optional. A screen that shows a panel by name
// (SharePanelByName) hands itself over as the panel's delegate.
class ShareActionViewDelegate
{
public:
    virtual ~ShareActionViewDelegate() = default;

    virtual void shareActionViewDidSelectSMS(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectEmail(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectWechat(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectWeibo(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectRoll(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectRenren(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectQQ(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectQQWeibo(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectQRCode(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidSelectFriend(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidShow(pf::View *shareActionView) { (void)shareActionView; }
    virtual void shareActionViewDidDismiss(pf::View *shareActionView) { (void)shareActionView; }
};
