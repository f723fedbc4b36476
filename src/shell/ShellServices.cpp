/*
 * Stands in for the outside services until real ones are installed, and records calls for tests.
 * The base-class bodies here only log, so a service that overrides just the pure virtuals, as the
 * placeholder does, still handles the remaining calls. The logging bodies that take arguments use
 * debug level, the argument-free ones info level. The recording service overrides them and writes
 * one line per command to its log, which is its own or one shared with other fakes; queries such
 * as isSignIn return preset fields and leave no line.
 */
#include "shell/ShellServices.h"

#include "platform/core/Log.h"

// The placeholder is built on the first call and lives until the program ends, so the returned
// reference stays valid whatever is installed later.
ShellServices& ShellServices::installedFallback() {
    static PlaceholderShellServices placeholder;
    return placeholder;
}

void PlaceholderShellServices::initAdHelper(bool, const std::string&, int, int, bool) {
    platform::logDebug("adverts: no advert module installed");
}

void PlaceholderShellServices::triggerEvent(const std::string& category, const std::string& action,
                                            const std::string& label, int32_t value) {
    platform::logDebug("analytics (not installed): ", category, " / ", action, " / ", label, " / ", value);
}

void PlaceholderShellServices::showNetConnectionAlert() {
    platform::logInfo("no-internet alert (the contest dialog is not installed)");
}

void PlaceholderShellServices::getVotingChallenges(const std::string& url) {
    platform::logDebug("vote list request (no contest client installed): ", url);
}

// No network, address u, 1536 by 2048 and isPhone false give "initAdHelper false u 1536 2048
// false". The parentheses round the last choice are needed because + binds tighter than the
// conditional operator.
void RecordingShellServices::initAdHelper(bool netAvailable, const std::string& initUrl, int widthPx,
                                          int heightPx, bool isPhone) {
    log.record("initAdHelper " + std::string(netAvailable ? "true" : "false") + " " + initUrl + " " +
               std::to_string(widthPx) + " " + std::to_string(heightPx) + " " + (isPhone ? "true" : "false"));
}

// The std::string wrapper is needed, as two character pointers cannot be joined with +.
void RecordingShellServices::onConnectionChange(bool available) {
    log.record(std::string("onConnectionChange ") + (available ? "true" : "false"));
}

// Bars part the fields, so an empty label stays visible: category a and action b, called through
// the base class with its default arguments, give "triggerEvent a|b||1".
void RecordingShellServices::triggerEvent(const std::string& category, const std::string& action,
                                          const std::string& label, int32_t value) {
    log.record("triggerEvent " + category + "|" + action + "|" + label + "|" + std::to_string(value));
}

// Single spaces part the fields, so an empty argument leaves two spaces side by side, which a test
// comparing whole lines must expect.
void RecordingShellServices::initPNS(const std::string& appId, const std::string& version,
                                     const std::string& environment) {
    log.record("initPNS " + appId + " " + version + " " + environment);
}

void ShellServices::onRateUsClick() {
    platform::logInfo("rate page (no outside links installed)");
}

void ShellServices::unlockAchievement(const std::string& id, int entry) {
    platform::logDebug("achievement ", entry, " (no achievements installed): ", id);
}

// Only the name is logged; the parameters are dropped.
void ShellServices::visitEvent(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>&) {
    platform::logDebug("visit event (no analytics installed): ", name);
}

void ShellServices::getWins(const std::string& url) {
    platform::logDebug("winnings request (no contest client installed): ", url);
}

void ShellServices::getPastChallenges(const std::string& url) {
    platform::logDebug("past-contest request (no contest client installed): ", url);
}

void ShellServices::openPromoImage(const std::string& name) {
    platform::logDebug("promo picture (no contest client installed): ", name);
}

void ShellServices::openSpecialImage(const std::string& name) {
    platform::logDebug("fashion-week picture (no contest client installed): ", name);
}

void ShellServices::noContestPopUp() {
    platform::logInfo("no-contest alert (the contest dialog is not installed)");
}

void ShellServices::onAchivementClick() {
    platform::logInfo("achievements view (no game service installed)");
}

void ShellServices::GsignIn() {
    platform::logInfo("game-service sign-in (no game service installed)");
}

void ShellServices::onShareFbClick() {
    platform::logInfo("social-feed share (no outside links installed)");
}

void ShellServices::onShareTweeterClick() {
    platform::logInfo("short-message share (no outside links installed)");
}

void ShellServices::onMailShareClick() {
    platform::logInfo("mail invitation (no outside links installed)");
}

// Logs the same text as showNetConnectionAlert, so the log does not tell the two apart; the
// recording service does, by method name.
void ShellServices::showNetConnectionAlert1() {
    platform::logInfo("no-internet alert (the contest dialog is not installed)");
}

void ShellServices::openImage(const std::string& url) {
    platform::logDebug("contest background (no contest client installed): ", url);
}

void ShellServices::loadBackground(const std::string& url) {
    platform::logDebug("leaderboard background (no contest client installed): ", url);
}

void ShellServices::showNOImage() {
    platform::logInfo("no-picture alert (the contest dialog is not installed)");
}

void ShellServices::noLeaderPopUp() {
    platform::logInfo("no-past-contest alert (the contest dialog is not installed)");
}

void ShellServices::showNOImageLB() {
    platform::logInfo("no-leaderboard-picture alert (the contest dialog is not installed)");
}

// The line starts with "unlock", not the method name: id x and entry 3 give "unlock x 3".
void RecordingShellServices::unlockAchievement(const std::string& id, int entry) {
    log.record("unlock " + id + " " + std::to_string(entry));
}

// Pairs keep the caller's order and any duplicates: event e with a=1 and b=2 gives "visitEvent
// e|a=1|b=2", and no pairs give just "visitEvent e".
void RecordingShellServices::visitEvent(const std::string& name,
                                        const std::vector<std::pair<std::string, std::string>>& params) {
    std::string line = "visitEvent " + name;
    for (const auto& [k, v] : params) line += "|" + k + "=" + v;
    log.record(line);
}
