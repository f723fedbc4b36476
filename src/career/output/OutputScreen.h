#pragma once
// OutputScreen: the last step of designing one garment (screen id "outputScreen"), in the career
// and in contests. Game adds it over the decorating screen when the player taps Done; the
// decorating screen lends it its design object. On arrival it places the design on the dress
// form, takes the garment's picture, frames it by kind, stores it as PNG through the picture
// store and records its path, then dresses the customer (or the contest model) with every
// garment of the order that has a picture, once the new picture is completely written. In the
// career it shows the designer's comment by hearts, variant and city. Production commits the
// studio wallet, records the garment's results and starts its production; Edit throws the
// picture away and gives the design back to the decorating screen.
//
// Production goes ahead only once the garment's picture is written: the board, the preview and
// the delivery show the garment from that file. A tap while the write is under way waits for it;
// after a failed write the tap writes the picture again, and when that fails too nothing is
// committed and the message popup says so ("saveFailed"); Production can be tapped again.
//
// Game calls resetDB() when it removes the screen on "removeoutputScreen".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/dressing/OutfitDresser.h"
#include "shell/screens/Screen.h"

class GarmentClass;

class OutputScreen : public Screen {
  public:
    OutputScreen(ScreenContext& context, const std::string& id);

    // Undoes what the opening recorded: the career picture deleted and the row's output emptied,
    // or the contest garment back to "start". Safe to run twice.
    void resetDB() override;

    // What the opening made, for the screens' tests.
    const std::vector<uint8_t>& pictureBytes() const { return bytes_; }
    const std::string& picturePath() const { return path_; }
    platform::Rect pictureFrame() const { return frame_; }
    // Made on arrival, when the art is there.
    const career::OutfitDresser* dresser() const { return dresser_.get(); }

  protected:
    void setUp() override;

  private:
    bool career() const;
    void placeDesign();
    void crateGarment();
    void saveGarment();
    void pictureWritten(bool ok);
    void refuseProduction();
    void updateDB();
    void dressFigure();
    void alignButtons();
    void gotoProduction();
    void careerProduction();
    void contestProduction();
    void setState(const std::string& state);
    void gotoIngame();
    int cutNumber() const;
    std::string cutLabel() const;

    std::shared_ptr<GarmentClass> design_;
    std::vector<uint8_t> bytes_;
    std::string path_;
    platform::Rect frame_;
    int accessoryCount_ = 0;
    std::unique_ptr<career::OutfitDresser> dresser_;
    bool acted_ = false;
    enum class Picture { writing, written, failed };
    Picture picture_ = Picture::writing;
    bool dressed_ = false;
    bool productionWaiting_ = false;  // Production was tapped before the picture was written
};
