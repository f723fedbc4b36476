#include "platform/net/PictureLoader.h"

#include <filesystem>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {
Result<std::vector<uint8_t>> readWholeFile(const std::string& path) {
    auto read = fileio::readRegular(path, FileKind::Picture);
    if (read.problem == fileio::ReadProblem::absent) return Error{"picture file not found: " + path};
    if (read.problem != fileio::ReadProblem::none) return Error{"picture file " + path + ": " + read.why};
    return std::vector<uint8_t>(read.bytes.begin(), read.bytes.end());
}
}  // namespace

Result<PixelBuffer> PictureLoader::decode(const std::vector<uint8_t>& bytes) {
    return decodeImage(bytes);
}

Result<std::string> PictureLoader::resolvePath(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return path;
    if (Files* files = Files::currentOrNull()) return files->resolve(Root::App, path);
    return (std::filesystem::path(build::kAppDir) / path).lexically_normal().string();
}

void PictureLoader::load(std::string source, Done done) {
    cancel();
    done_ = std::move(done);
    loading_ = true;
    uint64_t gen = ++generation_;
    LifeToken::Watch alive = alive_.watch();
    Loop* loop = Loop::currentOrNull();

    if (isAddress(source)) {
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
        requestClient_ = http;
        requestClientLife_ = http->lifeToken();
        request_ = http->get(std::move(source), [this, alive, gen](const HttpReply& reply) {
            if (alive.expired() || gen != generation_) return;
            request_ = 0;
            if (!reply.answered()) return finish(gen, Error{"picture download failed: " + reply.error});
            if (!reply.ok()) {
                return finish(gen, Error{"picture download got HTTP status " + std::to_string(reply.status)});
            }
            bytesLoaded_ = reply.body.size();
            auto pixels = decode(reply.body);
            if (!pixels) return finish(gen, Error{"downloaded picture: " + pixels.error()});
            finish(gen, SharedPixels(std::make_shared<const PixelBuffer>(std::move(*pixels))));
        });
        return;
    }

    auto resolved = resolvePath(source);
    std::string path = resolved ? *resolved : source;
    std::string refusal;
    if (!resolved) refusal = resolved.error();
    auto task = [this, alive, gen, path, refusal] {
        if (alive.expired() || gen != generation_) return;
        if (!refusal.empty()) return finish(gen, Error{refusal});
        auto bytes = readWholeFile(path);
        if (!bytes) return finish(gen, Error{bytes.error()});
        bytesLoaded_ = bytes->size();
        auto pixels = decode(*bytes);
        if (!pixels) return finish(gen, Error{"picture file " + path + ": " + pixels.error()});
        finish(gen, SharedPixels(std::make_shared<const PixelBuffer>(std::move(*pixels))));
    };
    if (loop) {
        loop->post(std::move(task));
    } else {
        logError("picture loader: no loop");
        task();
    }
}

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
        content_ = result.value();
    } else {
        logDebug("picture loader: ", result.error());
    }
    Done done = std::move(done_);  // the completion may start the next load or destroy this loader
    done_ = nullptr;
    if (done) done(result);
}

}  // namespace platform
