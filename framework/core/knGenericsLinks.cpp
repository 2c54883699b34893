/*
 * Builds the game's links from the deployment constants and the names that knGame supplies, so
 * MailURL, ShareURL and RateGame need a running knGame; opening is left to the device.
 */
#include "engine/system/Device.h"
#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"

bool knGenerics::OpenURL(const std::string& link) {
    return engine::device::openUrl(link);
}

std::string knGenerics::MailURL() {
    return "mailto:" + knGame::Get->GetGameShortName() + '_' + knGame::GetPlatformShortName() + '@' +
           knDeployment::MAIL_DOMAIN;
}

std::string knGenerics::ShareURL(const std::string& code) {
    const std::string ownCode = knGame::Get->GetGameShortName();
    // The sender is this game even when the page is another's: own code "ab" and code "cd" give a
    // link ending in "cd?from=ab".
    return knDeployment::SHARE_BASE_URL + (code.empty() ? ownCode : code) + "?from=" + ownCode;
}

std::string knGenerics::MoreGamesURL() {
    return "market://search?q=pub:" + Replace(knDeployment::PUBLISHER, " ", "+");
}

void knGenerics::RateGame() {
    OpenURL("market://details?id=" + knGame::Get->GetAndroidPackage());
}
