#pragma once
// ImageWriter: the design picture store. Writes encoded picture bytes to a file, reads a picture file
// back into a bitmap and deletes picture files, for the career garments ("ModivaneResource/"), the
// contest garments ("ModivaneChallengeResource/") in app storage and the gallery snapshots in the
// documents folder. The screens choose path and encoding, building paths with the helpers below; the
// reports come through the two signals, after the call has returned, except that a load of a file that
// cannot be read reports during the call (so add the one-report listener first, then call).
//
// Parts of a picture path that come from outside (contest themes and ids from the contest server) are
// passed through platform::sanitizeFileName by the path helpers, and the store refuses any path with a
// ".." part or outside its picture folders (career and contest in app storage, the gallery in the
// documents folder), so no picture operation reaches the saved game's stores or the database. The
// folders in app storage are taken at their real location (platform::Files): one that a link leads
// out of app storage is refused. A save that fails (refused, or the disk full) is a warning in the
// log and reports false.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/loop/Signal.h"

class ImageWriter {
  public:
    static ImageWriter& getInstance();

    // Completion of saveImage: true when the file was written.
    platform::Signal<bool> imageSaveComplete;
    // Completion of openImage: true and the picture (transparent where the file is), or false and none.
    platform::Signal<bool, platform::BitmapDataPtr> imageLoadComplete;

    // Into the documents folder while the current screen is "finalScreen", else into app storage;
    // missing folders are created, and the bytes become the file's whole content.
    void saveImage(const std::string& filename, std::vector<uint8_t> bytes);
    // From app storage.
    void openImage(const std::string& filename);
    // From app storage; every failure is ignored.
    void deleteSelectedFile(const std::string& filename);

    static constexpr std::string_view kCareerFolder = "ModivaneResource/";
    static constexpr std::string_view kContestFolder = "ModivaneChallengeResource/";
    static constexpr std::string_view kGalleryFolder = "Pictures/ModivaneGallery/";

    // "ModivaneResource/LA1ord1item1.png": also the text of the order row's output column.
    static std::string careerPicturePath(std::string_view custID, std::string_view orderID,
                                         std::string_view itemID);
    // "ModivaneChallengeResource/" + theme + garment type + ".png".
    static std::string contestPicturePath(std::string_view theme, std::string_view garmentType);
    // "Pictures/ModivaneGallery/mdv_" + milliseconds since 1970 + ".jpg".
    static std::string galleryPicturePath(int64_t timeMs);

    // A relative path with no "..", empty-name-only or absolute form: one the store will use.
    static bool isConfinedPath(std::string_view path);

  private:
    ImageWriter() = default;
};
