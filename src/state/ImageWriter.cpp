/*
 * Keeps design pictures on disk and hands them back as bitmaps. A caller builds a relative path
 * with one of the path helpers and passes it to save, open or delete, each of which checks it
 * against the picture folders of its root before touching a file. Saving writes asynchronously,
 * while opening reads during the call and leaves decoding to a loop task. Results go out through
 * two shared signals that carry no file name, so a listener cannot tell from the report which
 * request it answers.
 */
#include "state/ImageWriter.h"

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/Files.h"
#include "state/DocumentGlobals.h"

namespace {

// A report that must come after the call returns: on the loop when there is one.
void later(std::function<void()> fn) {
    // Without a loop on hand the report runs at once, inside the caller's own call, so it is still
    // delivered.
    if (platform::Loop* loop = platform::Loop::currentOrNull()) {
        loop->post(std::move(fn));
    } else {
        fn();
    }
}

// The picture store's own folders: the career and contest pictures in app storage, the gallery in the
// documents folder. Anything else there (the stores, the database) is out of its reach.
bool inPictureFolder(std::string_view path, platform::Root root) {
    // This must come before the prefix test, which compares text only: "ModivaneResource/../x"
    // begins with a picture folder yet leads out of it.
    if (!ImageWriter::isConfinedPath(path)) return false;
    auto under = [path](std::string_view folder) {
        // The strict size comparison refuses the bare folder name, so a path must go on past the
        // folder.
        return path.size() > folder.size() && path.substr(0, folder.size()) == folder;
    };
    if (root == platform::Root::Documents) return under(ImageWriter::kGalleryFolder);
    return under(ImageWriter::kCareerFolder) || under(ImageWriter::kContestFolder);
}

}  // namespace

ImageWriter& ImageWriter::getInstance() {
    // Never destroyed: reports still posted on the loop at exit may reach it.
    static ImageWriter* instance = new ImageWriter();
    return *instance;
}

bool ImageWriter::isConfinedPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    bool hasName = false;
    std::size_t start = 0;
    // With <= a path ending in a slash yields one last empty part: "a/" gives "a" and "", and
    // passes because "a" is a name, while "./" gives only "." and "" and is refused.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") hasName = true;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return hasName;
}

std::string ImageWriter::careerPicturePath(std::string_view custID, std::string_view orderID,
                                           std::string_view itemID) {
    // Only the joined name is sanitized; the folder is put in front afterwards so that its slash
    // stays a separator.
    std::string name = std::string(custID) + std::string(orderID) + std::string(itemID) + ".png";
    return std::string(kCareerFolder) + platform::sanitizeFileName(name);
}

std::string ImageWriter::contestPicturePath(std::string_view theme, std::string_view garmentType) {
    std::string name = std::string(theme) + std::string(garmentType) + ".png";
    return std::string(kContestFolder) + platform::sanitizeFileName(name);
}

std::string ImageWriter::galleryPicturePath(int64_t timeMs) {
    return std::string(kGalleryFolder) + "mdv_" + std::to_string(timeMs) + ".jpg";
}

void ImageWriter::saveImage(const std::string& filename, std::vector<uint8_t> bytes) {
    // The root is fixed when the call is made, and the path must match it: a gallery path is
    // accepted only on "finalScreen", and a career or contest path only on other screens.
    const platform::Root root =
        DocumentGlobals::CurrentScreen == "finalScreen" ? platform::Root::Documents : platform::Root::Storage;
    platform::Files* files = platform::Files::currentOrNull();
    if (!files || !inPictureFolder(filename, root)) {
        platform::logWarn("picture store: refused to write ",
                          files ? "a path outside its picture folders" : "(no files)");
        later([this] { imageSaveComplete.dispatch(false); });
        return;
    }
    files->writeAsync(root, filename, std::move(bytes), [this, filename](platform::Status status) {
        // The player's design is at stake: a picture that is not on disk is not a debug detail.
        if (!status)
            platform::logWarn("picture store: ", filename, " could not be written: ", status.error());
        imageSaveComplete.dispatch(status.ok());
    });
}

void ImageWriter::openImage(const std::string& filename) {
    platform::Files* files = platform::Files::currentOrNull();
    // A missing file service and a refused path become an error result, so they share the failure
    // branch of an unreadable file.
    auto bytes = files && inPictureFolder(filename, platform::Root::Storage)
                     ? files->read(platform::Root::Storage, filename, platform::FileKind::Picture)
                     : platform::Result<platform::Bytes>(platform::Error{"refused"});
    if (!bytes) {
        imageLoadComplete.dispatch(false, nullptr);
        return;
    }
    // The bytes move into the task, which keeps them alive until they are decoded.
    later([this, data = std::move(*bytes)] {
        auto decoded = platform::decodeImage(data);
        if (!decoded) {
            platform::logDebug("picture store: not a picture: ", decoded.error());
            imageLoadComplete.dispatch(false, nullptr);
            return;
        }
        auto pixels = std::make_shared<const platform::PixelBuffer>(std::move(*decoded));
        imageLoadComplete.dispatch(true, std::make_shared<platform::BitmapData>(pixels));
    });
}

// GameObj::modifyOrderList calls this for the entry's garments without checking that a picture was
// saved.
void ImageWriter::deleteSelectedFile(const std::string& filename) {
    platform::Files* files = platform::Files::currentOrNull();
    if (!files || !inPictureFolder(filename, platform::Root::Storage)) {
        platform::logWarn("picture store: refused to delete a file outside its picture folders");
        return;
    }
    (void)files->remove(platform::Root::Storage, filename);
}
