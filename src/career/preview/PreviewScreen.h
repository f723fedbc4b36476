#pragma once
// PreviewScreen: the outfit so far (popup "addPreviewScreen", closed by "removePreviewScreen"):
// the customer, or the contest model, wearing every garment of the order in hand that already
// has a picture, dressed by the same routine as the output screen. The order board's and the
// contest board's Preview buttons open it; it reads the order and changes nothing. Back closes
// it; the second button also leaves the order for the customer list (or the contest list).
#include <memory>

#include "career/dressing/OutfitDresser.h"
#include "shell/screens/Screen.h"

class PreviewScreen : public Popup {
  public:
    PreviewScreen(ScreenContext& context, const std::string& id);
    void handleText() override;

    // Made on arrival, when the art is there (tests look at what was worn).
    const career::OutfitDresser* dresser() const { return dresser_.get(); }

  protected:
    void setUp() override;

  private:
    bool career() const;
    void goBack();
    void goTocust();

    std::unique_ptr<career::OutfitDresser> dresser_;
};
