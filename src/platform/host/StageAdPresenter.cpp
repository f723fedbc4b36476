/*
 * Keeps one sprite per advert id, a grey box with a centred label, on a shared layer. A repeated
 * id refills and moves its existing sprite instead of adding another. The layer joins the stage
 * with the first advert and leaves when dismiss() removes the last one or the presenter is
 * destroyed.
 */
#include "platform/host/StageAdPresenter.h"

#include "platform/display/TextField.h"

namespace platform {

// top_ is computed from unitsPerPixel_, so that member must stay declared before it. With a 768 x
// 1024 stage, a 384 x 640 screen gives 2 units per pixel and a top_ of (1024 - 1280) / 2 = -128.
StageAdPresenter::StageAdPresenter(Stage& stage, int screenWidthPx, int screenHeightPx)
    : stage_(stage),
      unitsPerPixel_(screenWidthPx > 0 ? Stage::kWidth / screenWidthPx : 1.0),
      top_(screenHeightPx > 0 ? (Stage::kHeight - screenHeightPx * unitsPerPixel_) / 2 : 0) {
    layer_ = std::make_shared<Sprite>();
    layer_->setName("adverts");
}

StageAdPresenter::~StageAdPresenter() {
    if (layer_->parent()) layer_->parent()->removeChild(layer_);
}

void StageAdPresenter::present(const AdPlacement& p) {
    auto& node = shown_[p.id];
    if (!node) {
        node = std::make_shared<Sprite>();
        node->setName(std::string(adKindName(p.kind)) + std::to_string(p.id));
        node->setMouseChildren(false);
        layer_->addChild(node);
    }
    double w = p.width * unitsPerPixel_, h = p.height * unitsPerPixel_;
    node->setPosition(p.x * unitsPerPixel_, top_ + p.y * unitsPerPixel_);
    node->graphics().clear();
    node->graphics().lineStyle(2, 0x5a5a5a);
    node->graphics().beginFill(0xe4e4e4, p.kind == AdKind::Interstitial ? 0.97 : 0.92);
    node->graphics().drawRect(0, 0, w, h);
    node->graphics().endFill();
    node->removeChildren();
    auto label = std::make_shared<TextField>();
    TextFormat f;
    f.size = p.kind == AdKind::Banner ? 16 : 28;
    f.color = 0x4a4a4a;
    f.bold = true;
    f.align = TextAlign::Center;
    label->setFormat(f);
    label->setMultiline(true);
    label->setWordWrap(true);
    label->setWidth(w);
    label->setText(p.label);
    // The text height depends on the format, wrapping, width and text, so all are set before this.
    label->setY((h - label->textHeight()) / 2 - TextField::kGutter);
    label->setHeight(label->textHeight() + 2 * TextField::kGutter);
    node->addChild(label);
    // The sprite is reused for a repeated id; without this, one click would also run the earlier
    // handler.
    node->removeAllEventListeners();
    if (p.click) {
        auto click = p.click;
        node->addEventListener(MouseEvent::CLICK, [click](Event&) { click(); });
    }
    // Adverts sit above every screen and popup.
    if (layer_->parent() != &stage_)
        stage_.addChild(layer_);
    else
        stage_.setChildIndex(layer_, stage_.numChildren() - 1);
}

void StageAdPresenter::dismiss(uint64_t id) {
    auto it = shown_.find(id);
    if (it == shown_.end()) return;
    layer_->removeChild(it->second);
    shown_.erase(it);
    if (shown_.empty() && layer_->parent()) layer_->parent()->removeChild(layer_);
}

}  // namespace platform
