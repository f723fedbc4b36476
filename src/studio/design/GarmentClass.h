#pragma once
// GarmentClass: the design object, the garment being designed ("myDress"). The decorating screen
// makes one per design and puts it on its canvas; the output screen borrows it on Done to draw the
// garment picture and gives it back on Edit. It shows the kind and the cut picked on the garment
// picker and carries the decorations as layers: a flat tint on the garment or on the pattern
// container, at most one pattern, one print and one texture (a new pick replaces the old one) and
// any number of accessories, each moved, turned and scaled with the design's own free-transform
// tool. Accessories stay on the garment while dragged; a tap elsewhere hides the tool's handles.
// The coin bookkeeping and the order score come from GarmentLedger, whose statics are reached
// through this class (GarmentClass::typeArray ...).
//
// The cut art: state n of the child garment is cut n of the kind; its parts (mc_base, mc_back,
// overlay_Back and the four layer containers) are the children of the state's cut node, which
// cutPart() finds.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/ListenerScope.h"
#include "platform/display/MovieClip.h"
#include "studio/com/vosk/geom/FreeTransformManager.h"
#include "studio/ledger/GarmentLedger.h"

class GarmentClass : public platform::MovieClip, public GarmentLedger {
  public:
    GarmentClass();
    ~GarmentClass() override;

    // ---- Commands of the decorating screen
    void setGarment();
    void setBaseColor(uint32_t baseColor_, int coin);
    // _object: the empty holder the palette made; _frame: the element number; the positions are
    // not used (a new layer is always centred); type: the element's category; amount: its price.
    void setSelectedPattern(const platform::ContainerPtr& _object, int _frame, double _scaleX, double _scaleY,
                            double _xPos, double _yPos, const std::string& type, int amount);
    void setSelectedPrint(const platform::ContainerPtr& _object, int _frame, double _scaleX, double _scaleY,
                          double _xPos, double _yPos, const std::string& type, int amount);
    void setSelectedTexture(const platform::ContainerPtr& _object, int _frame, double _scaleX, double _scaleY,
                            double _xPos, double _yPos, const std::string& type, int amount);
    void setSelectedAccessory(const platform::ContainerPtr& _object, int _frame, double _scaleX,
                              double _scaleY, double _xPos, double _yPos, const std::string& type,
                              int amount);
    // Clear: removes the tool's current target, even with its handles hidden.
    void deleteSelectedGarmentItem();
    void onSpriteMoved(com::vosk::geom::FreeTransformEvent& event);
    void deActivateAllTransforms(platform::Event& event);
    void removeListeners();
    void showLessCoinPopup();

    // ---- The output screen and Edit: the back parts are hidden in the garment picture.
    void setBackPartsVisible(bool visible);

    // ---- Fields
    platform::MovieClipPtr garment;
    com::vosk::geom::FreeTransformManagerPtr fts;
    platform::ContainerPtr newPatternObj, newPrintObj, newTextureObj, newAccessoriesObj;
    // The middle of the accessory last accepted by the keep-inside rule, in its container's space.
    double currentObjXPos = 0, currentObjYPos = 0;
    uint32_t baseColor = 0;

    // The part of the current cut called name (mc_base, accContainer ...), or null.
    platform::DisplayObjectPtr cutPart(const std::string& name) const;
    platform::ContainerPtr layerContainer(const std::string& name) const;
    // The middle of a layer's content in its container's space: the point the tool turns and
    // scales it about, and by which the keep-inside rule judges an accessory.
    static platform::Point layerCentre(const platform::DisplayObject& layer);

  private:
    enum class Layer { Pattern, Print, Texture, Accessory };
    void setUp();
    void place(Layer kind, const platform::ContainerPtr& holder, int number, double scaleX, double scaleY,
               const std::string& category, int price);
    bool career() const;

    platform::ListenerScope scope_;
    bool setUpDone_ = false;
};

using GarmentClassPtr = std::shared_ptr<GarmentClass>;
