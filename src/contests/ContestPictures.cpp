// The contest picture cache: theme backgrounds in "MDV_BG/", promo bands and the fashion-week header
// in "MDV_PATCH/", in app storage, each file named by the last segment of its address.
//
// A file is written only from a complete 2xx reply with content that decodes as a picture, through
// a temporary file and a rename (Files::writeAsync), so a failed, cut-off or non-picture reply (an
// error page) leaves the cache as it was and can never stand in for the picture for good. Loads of
// one cache file while its download is under way share that download: it stores the file once and
// opens it. A cached file is never replaced; a changed picture comes under a new name.
#include <functional>
#include <map>
#include <memory>

#include "contests/ChallengeHelper.h"
#include "contests/ContestUi.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/net/PictureLoader.h"
#include "platform/storage/Files.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

enum class Kind { Background, Promo, Special };

const char* folderOf(Kind kind) {
    return kind == Kind::Background ? ChallengeHelper::kBackgroundFolder : ChallengeHelper::kPatchFolder;
}

SharedPixels& fieldOf(Kind kind) {
    switch (kind) {
        case Kind::Background:
            return GameObj::currentBackGround;
        case Kind::Promo:
            return GameObj::PromoPatch;
        case Kind::Special:
            break;
    }
    return GameObj::specialPatch;
}

struct Download {
    HttpClient* client = nullptr;
    LifeToken::Watch clientLife;
    HttpClient::RequestId id = 0;
};

struct Pictures {
    std::map<std::string, Download> downloads;  // by cache path
    std::map<uint64_t, std::unique_ptr<PictureLoader>> opens;
    uint64_t nextOpen = 1;
    size_t writes = 0;
    // Renewed by restoreDefaults: what an earlier run left going ends without a trace.
    LifeToken alive;
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

std::string lastSegment(const std::string& text) {
    const size_t at = text.rfind('/');
    return at == std::string::npos ? text : text.substr(at + 1);
}

void open(Kind kind, const std::string& addressOrPath) {
    Files* files = Files::currentOrNull();
    if (addressOrPath.empty() || !files) return;
    const std::optional<std::string> absolute =
        ChallengeHelper::cachedFile(*files, folderOf(kind), addressOrPath);
    if (!absolute) return;
    Pictures& p = pictures();
    const uint64_t key = p.nextOpen++;
    PictureLoader& loader = *(p.opens[key] = std::make_unique<PictureLoader>());
    LifeToken::Watch alive = p.alive.watch();
    loader.load(*absolute, [kind, key, alive](const Result<SharedPixels>& result) {
        if (alive.expired()) return;
        if (result) {
            // Last load wins: each completed load replaces its field.
            fieldOf(kind) = *result;
            if (kind == Kind::Background && DocumentClass::CurrentScreen == "leaderBoardScreen")
                contests::withGame([](Game& g) {
                    if (g.leaderBoardScreen) g.leaderBoardScreen->loadBg();
                });
        }
        pictures().opens.erase(key);  // the loader itself; nothing of it is used after this
    });
}

// secondOpen gives, once the file is stored, what the kind opens after the downloaded picture.
void loadWithCache(Kind kind, const std::string& url, std::function<std::string()> secondOpen) {
    if (url.empty()) return;
    Files* files = Files::currentOrNull();
    if (!files) return;
    const std::string path = ChallengeHelper::cachePath(folderOf(kind), url);
    if (files->exists(Root::Storage, path)) {
        open(kind, url);
        return;
    }
    Pictures& p = pictures();
    if (!PictureLoader::isAddress(url) || p.downloads.count(path)) return;
    HttpClient* http = HttpClient::currentOrNull();
    if (!http) return;
    LifeToken::Watch alive = p.alive.watch();
    const HttpClient::RequestId id =
        http->get(url, [kind, path, alive, secondOpen = std::move(secondOpen)](const HttpReply& reply) {
            if (alive.expired()) return;
            pictures().downloads.erase(path);
            if (!reply.ok() || reply.body.empty()) {
                logDebug("contest picture ", path, " not stored: ",
                         reply.answered() ? "status " + std::to_string(reply.status)
                                          : std::string(httpFailureName(reply.failure)));
                return;
            }
            if (Result<PixelBuffer> decoded = PictureLoader::decode(reply.body); !decoded) {
                logInfo("contest picture ", path, " not stored: ", decoded.error());
                return;
            }
            Files* files = Files::currentOrNull();
            if (!files) return;
            ++pictures().writes;
            files->writeAsync(Root::Storage, path, reply.body,
                              [kind, path, alive, secondOpen](Status written) {
                                  if (alive.expired()) return;
                                  --pictures().writes;
                                  if (!written) {
                                      logWarn("contest picture ", path, " not stored: ", written.error());
                                      return;
                                  }
                                  open(kind, path);
                                  open(kind, secondOpen());
                              });
        });
    p.downloads[path] = {http, http->lifeToken(), id};
}

}  // namespace

std::string ChallengeHelper::cachePath(const char* folder, const std::string& addressOrPath) {
    return std::string(folder) + sanitizeFileName(lastSegment(addressOrPath));
}

std::optional<std::string> ChallengeHelper::cachedFile(Files& files, const char* folder,
                                                       const std::string& addressOrPath) {
    const std::string path = cachePath(folder, addressOrPath);
    if (!files.exists(Root::Storage, path)) return std::nullopt;
    Result<std::string> absolute = files.resolve(Root::Storage, path);
    if (!absolute) return std::nullopt;
    return *absolute;
}

void ChallengeHelper::loadBackground(const std::string& url) {
    // After a download the field ends with the background of the contest in view, when cached.
    loadWithCache(Kind::Background, url, [] { return GameObj::currentBackGroundURL; });
}

void ChallengeHelper::loadPromoImage(const std::string& url) {
    loadWithCache(Kind::Promo, url, [] { return lastPromoUrl_; });
}

void ChallengeHelper::loadSpecialImage(const std::string& url) {
    const std::string path = cachePath(kPatchFolder, url);
    loadWithCache(Kind::Special, url, [path] { return path; });
}

void ChallengeHelper::openImage(const std::string& addressOrPath) {
    open(Kind::Background, addressOrPath);
}

void ChallengeHelper::openPromoImage(const std::string& addressOrPath) {
    open(Kind::Promo, addressOrPath);
}

void ChallengeHelper::openSpecialImage(const std::string& addressOrPath) {
    open(Kind::Special, addressOrPath);
}

size_t ChallengeHelper::picturesInFlight() {
    const Pictures& p = pictures();
    return p.downloads.size() + p.opens.size() + p.writes;
}

void ChallengeHelper::restorePictures() {
    Pictures& p = pictures();
    for (auto& [path, d] : p.downloads)
        if (!d.clientLife.expired()) d.client->abort(d.id);
    p.downloads.clear();
    p.opens.clear();
    p.writes = 0;
    p.alive.renew();
}
