#pragma once
// The contest server's wire protocol on a FakeHttpServer: the nine contest requests (running
// and voting lists, vote page, vote post, past list, leaderboard, entry upload, wins, claim), the
// shell's date check, player registration and push-status post, and every picture address the
// state hands out. Requests are checked as the game must send them (keys present, the two
// "&" paths without "?", the upload's content type); a request that breaks the protocol gets 400
// and a line on stderr naming the fault, so a script's author sees what the game got wrong.
//
// Installed by mdv_fakeserver and the fake's tests. Canned routes added afterwards replace these
// for their method and path (FakeHttpServer keeps the newest route), which is how fault cases
// override the stateful answers.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fakes/FakeHttpServer.h"
#include "fakes/fakeserver/ContestState.h"

namespace fakes {

void installContestRoutes(FakeHttpServer& server, std::shared_ptr<ContestState> state);

// Adds canned routes (a list of {"method", "path", "status", "json" | "body" | "picture",
// "contentType", "delay", "hang"}; "picture" is {"width", "height", "text"}, a PNG drawn by
// labelPicture) and, unless they hold one, GET /probe answering 200. Returns an error text for a
// route it cannot read, empty when all were added.
std::string addCannedRoutes(FakeHttpServer& server, const nlohmann::json& routes);

}  // namespace fakes
