#pragma once
// Loads one picture into pixels, from a file or from an http(s) address, asynchronously: the
// result always comes on a later loop turn, never inside load(). A file is read and decoded on a
// worker of the loop (Loop::offload), through the process's PictureStore, so a picture already
// decoded for the symbol library or an earlier load comes back without a second decode; the
// completion runs on the loop, in the order the loads were started. A download is decoded on
// the loop when its reply arrives.
//
// A source that contains "://" is an address and goes through HttpClient (which refuses any
// scheme but http and https); anything else is a file path, absolute or relative to the
// application folder ("../Patterns/Pattern1.png"), as Files resolves it.
//
// Used by the shell's catalogue preload, the contest picture cache, cross-promotion pictures and
// LoadingQueue. Safe to destroy or cancel from inside its own completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/LifeToken.h"
#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"
#include "platform/net/Http.h"

namespace platform {

class PictureLoader {
  public:
    using Done = std::function<void(const Result<SharedPixels>&)>;

    // Downloads go through the current HttpClient unless one is given.
    explicit PictureLoader(HttpClient* http = nullptr)
        : http_(http), httpLife_(http ? http->lifeToken() : LifeToken::Watch()) {}
    ~PictureLoader() { cancel(); }
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Starts loading; a load still in flight is cancelled first. done runs once, later.
    void load(std::string source, Done done);
    // Stops the load in flight; its completion does not run.
    void cancel();
    bool loading() const { return loading_; }

    // The pixels of the last load that succeeded; null before one, or after unload().
    const SharedPixels& content() const { return content_; }
    void unload() { content_.reset(); }
    // Bytes read or downloaded by the last load that got any.
    size_t bytesLoaded() const { return bytesLoaded_; }

    static bool isAddress(const std::string& source) { return source.find("://") != std::string::npos; }
    // Absolute paths stay as they are; relative ones are taken from the application folder of
    // the installed Files (within its limits), else from the build's application folder.
    static Result<std::string> resolvePath(const std::string& path);

    // PNG or JPEG bytes to premultiplied pixels (the media codec).
    static Result<PixelBuffer> decode(std::span<const uint8_t> bytes);

  private:
    void finish(uint64_t generation, Result<SharedPixels> result);

    HttpClient* http_;
    LifeToken::Watch httpLife_;
    Done done_;
    SharedPixels content_;
    size_t bytesLoaded_ = 0;
    bool loading_ = false;
    uint64_t generation_ = 0;
    // The client of the download in flight; the loader may outlive it (a screen torn down after
    // the services at exit), so abort() goes to it only while its life token holds.
    HttpClient* requestClient_ = nullptr;
    LifeToken::Watch requestClientLife_;
    HttpClient::RequestId request_ = 0;
    LifeToken alive_;
};

}  // namespace platform
