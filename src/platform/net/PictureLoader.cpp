/*
 * Loads one picture at a time, by download or from a file, and hands the pixels to a completion.
 * load() cancels what came before and picks the route by the form of the source; both routes end
 * in finish(), which stores the pixels and calls done_. Late results are told apart by
 * generation_, raised by load() and cancel(), and by alive_, which expires with the loader.
 */
#include "platform/net/PictureLoader.h"

#include <filesystem>
#include <optional>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/media/PictureStore.h"
#include "platform/storage/Files.h"

namespace platform {
Result<PixelBuffer> PictureLoader::decode(std::span<const uint8_t> bytes) {
    return decodeImage(bytes);
}

Result<std::string> PictureLoader::resolvePath(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return path;
    if (Files* files = Files::currentOrNull()) return files->resolve(Root::App, path);
    // Normalising folds the ".." parts by text alone: with an application folder /x/app,
    // "../Patterns/P.png" becomes /x/Patterns/P.png.
    return (std::filesystem::path(build::kAppDir) / path).lexically_normal().string();
}

void PictureLoader::load(std::string source, Done done) {
    // Has to come before done_ is set, because cancel() clears it.
    cancel();
    done_ = std::move(done);
    loading_ = true;
    uint64_t gen = ++generation_;
    LifeToken::Watch alive = alive_.watch();
    Loop* loop = Loop::currentOrNull();

    if (isAddress(source)) {
        // A client given at construction is not replaced by the current one once it is gone; the
        // load then fails.
        HttpClient* http = http_ ? (httpLife_.expired() ? nullptr : http_) : HttpClient::currentOrNull();
        if (!http) {
            logError("picture loader: no HTTP client");
            if (loop) {
                loop->post([this, alive, gen] {
                    if (!alive.expired() && gen == generation_) finish(gen, Error{"no HTTP client"});
                });
            } else {
                finish(gen, Error{"no HTTP client"});
            }
            return;
        }
        // Remembered for cancel(): http_ may be null, and the current client may be another one by
        // then.
        requestClient_ = http;
        requestClientLife_ = http->lifeToken();
        request_ = http->get(std::move(source), [this, alive, gen](const HttpReply& reply) {
            if (alive.expired() || gen != generation_) return;
            request_ = 0;
            if (!reply.answered()) return finish(gen, Error{"picture download failed: " + reply.error});
            if (!reply.ok()) {
                return finish(gen, Error{"picture download got HTTP status " + std::to_string(reply.status)});
            }
            // Set before decoding, so it counts the bytes even of a picture that turns out
            // unreadable.
            bytesLoaded_ = reply.body.size();
            auto pixels = decode(reply.body);
            if (!pixels) return finish(gen, Error{"downloaded picture: " + pixels.error()});
            finish(gen, SharedPixels(std::make_shared<const PixelBuffer>(std::move(*pixels))));
        });
        return;
    }

    // A file: read and decoded on a worker of the loop, through the picture store, so a picture
    // another part of the game already shows is not decoded again. Pictures of the application
    // folder (relative paths) are kept by the store for the run.
    auto resolved = resolvePath(source);
    const std::string path = resolved ? *resolved : source;
    const std::string refusal = resolved ? std::string() : resolved.error();
    // Decided by the source as given, since resolving may have made a relative path absolute.
    const auto keep = std::filesystem::path(source).is_absolute() ? PictureStore::Keep::WhileUsed
                                                                  : PictureStore::Keep::ForTheRun;
    // Shared by both lambdas: the worker fills it and the loop reads it afterwards. work captures
    // no this, so the loader may be destroyed while the worker still runs. The outer optional
    // stays empty if work left no result.
    auto result = std::make_shared<std::optional<Result<PictureStore::Picture>>>();
    auto work = [result, path, refusal, keep] {
        if (!refusal.empty())
            result->emplace(Error{refusal});
        else
            result->emplace(PictureStore::shared().load(path, keep));
    };
    auto arrived = [this, alive, gen, result] {
        if (alive.expired() || gen != generation_) return;
        if (!*result) return finish(gen, Error{"picture file could not be read"});
        Result<PictureStore::Picture>& r = **result;
        if (!r) return finish(gen, Error{r.error()});
        bytesLoaded_ = r->fileBytes;
        finish(gen, r->pixels);
    };
    if (loop) {
        loop->offload(std::move(work), std::move(arrived));
    } else {
        // Without a loop there is no later turn, so the file is read here and done runs before
        // load() returns.
        logError("picture loader: no loop");
        work();
        arrived();
    }
}

// Aborts a download, but file work already offloaded runs on; raising generation_ makes its
// arrival be ignored. Pixels from an earlier load stay in content_.
void PictureLoader::cancel() {
    if (request_ && requestClient_ && !requestClientLife_.expired()) requestClient_->abort(request_);
    request_ = 0;
    requestClient_ = nullptr;
    requestClientLife_.reset();
    ++generation_;
    loading_ = false;
    done_ = nullptr;
}

void PictureLoader::finish(uint64_t generation, Result<SharedPixels> result) {
    if (generation != generation_) return;
    loading_ = false;
    if (result.ok()) {
        // Replaced on success only, so a failed load leaves the previous picture in place.
        content_ = result.value();
    } else {
        logDebug("picture loader: ", result.error());
    }
    Done done = std::move(done_);  // the completion may start the next load or destroy this loader
    done_ = nullptr;
    // Must stay the last step, as the loader may be gone afterwards. result is this call's own
    // copy and outlives it.
    if (done) done(result);
}

}  // namespace platform
