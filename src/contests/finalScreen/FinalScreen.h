#pragma once
// FinalScreen: the contest entry screen ("finalScreen"), opened by the contest order board for a
// complete entry. It shows the contest's model dressed with the entry (career::OutfitDresser, the one
// dressing routine), saves a snapshot of the screen to the gallery in the documents folder (Snap), and
// uploads the entry (Submit): the model cropped to its drawn pixels as PNG with the cut labels worn.
// Submit is enabled once the model is dressed, and one upload is in flight at a time, whether it was
// started by Submit or by the shell's handleSignIn after a sign-in. The answer ends the wait in every
// case and opens the contest dialog's state for it. Rules: FinalScreenRules.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "career/dressing/OutfitDresser.h"
#include "shell/screens/Screen.h"

class FinalScreen : public Screen {
  public:
    explicit FinalScreen(ScreenContext& context);
    ~FinalScreen() override;

    // Makes the model's picture and sends the entry; nothing while an upload is in flight or the model
    // is still being dressed.
    void submitContest();
    // The shell's resumed submission after a sign-in.
    void handleSignIn() override { submitContest(); }
    // The shutter's flash has ended: the "snap" message, and Snap armed again.
    void showPopup() override;
    void loadBg() override;
    void removeListeners() override;

    bool uploading() const { return uploading_; }
    bool dressed() const { return dresser_ && dresser_->finished() && dressed_; }
    // The model's picture as the upload sends it (PNG; empty when it cannot be made).
    std::vector<uint8_t> entryPicture();
    // The visible area of the screen as the gallery keeps it (JPEG on white; empty on failure).
    std::vector<uint8_t> snapshotPicture();

  protected:
    void setUp() override;

  private:
    void onSubmit();
    void onSnap();
    void onBack();
    void showCounters();
    void setSubmitEnabled(bool enabled);
    void setChromeVisible(bool visible);

    std::shared_ptr<platform::MovieClip> figure_;
    std::unique_ptr<career::OutfitDresser> dresser_;
    bool dressed_ = false;
    bool uploading_ = false;
    bool snapArmed_ = true;
};
