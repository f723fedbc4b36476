/*
 * Draws the choice box from its members and builds the drop-down list afresh at each opening.
 * open() makes one clickable row per item and close() drops them all, so the list's existence is
 * the open state. A tap on a row records its index, closes the list, redraws the box and then
 * sends the change event.
 */
#include "platform/controls/ComboBox.h"

namespace platform {
namespace {
constexpr uint32_t kBox = 0xffffff, kLine = 0x8a8a8a, kText = 0x333333, kPrompt = 0x9a9a9a,
                   kRowAlt = 0xf1f1f1;
}

ComboBox::ComboBox() {
    format_.size = 20;
    format_.color = kText;
    label_ = std::make_shared<TextField>();
    label_->setName("label");
    label_->setMouseEnabled(false);
    addChild(label_);
    addEventListener(MouseEvent::CLICK, [this](Event& e) {
        // Clicks on list rows are handled by the rows; only the box toggles.
        if (e.targetObject() == this || e.targetObject() == label_.get()) {
            if (isOpen())
                close();
            else
                open();
        }
    });
    redraw();
}

void ComboBox::setSize(double width, double height) {
    w_ = width;
    h_ = height;
    redraw();
}

void ComboBox::setPrompt(const std::string& text) {
    prompt_ = text;
    redraw();
}

void ComboBox::addItem(const std::string& label, const std::string& data) {
    // Empty data is stored as the label, so addItem("Red") gives "Red" from selectedData() once
    // chosen. Adding at the end leaves the chosen index valid.
    items_.push_back({label, data.empty() ? label : data});
    redraw();
}

void ComboBox::setItems(const std::vector<std::string>& labels) {
    items_.clear();
    for (auto& l : labels) items_.push_back({l, l});
    selected_ = -1;
    redraw();
}

void ComboBox::removeAll() {
    items_.clear();
    selected_ = -1;
    close();
    redraw();
}

void ComboBox::setSelectedIndex(int index) {
    // An index outside the list means no choice: with three items 2 is kept, while 3 and -5 both
    // become -1. No change event is sent from here.
    selected_ = (index >= 0 && index < int(items_.size())) ? index : -1;
    redraw();
}

std::string ComboBox::selectedLabel() const {
    return selected_ >= 0 ? items_[size_t(selected_)].label : "";
}
std::string ComboBox::selectedData() const {
    return selected_ >= 0 ? items_[size_t(selected_)].data : "";
}

void ComboBox::setTextFormat(const TextFormat& f) {
    format_ = f;
    redraw();
}

void ComboBox::open() {
    if (list_ || items_.empty()) return;
    list_ = std::make_shared<Sprite>();
    list_->setName("list");
    list_->setY(h_);
    for (size_t i = 0; i < items_.size(); ++i) {
        auto row = std::make_shared<Sprite>();
        row->setName("item" + std::to_string(i));
        row->setY(double(i) * h_);
        row->graphics().lineStyle(1, kLine);
        row->graphics().beginFill(i % 2 ? kRowAlt : kBox);
        row->graphics().drawRect(0, 0, w_, h_);
        row->graphics().endFill();
        auto t = std::make_shared<TextField>();
        t->setFormat(format_);
        t->setText(items_[i].label);
        // Centres one line, taking its height as 1.3 times the font size: a row 40 high with size
        // 20 text gives (40 - 26) / 2 = 7.
        t->setPosition(8, (h_ - format_.size * 1.3) / 2);
        t->setWidth(w_ - 16);
        t->setHeight(h_);
        t->setMouseEnabled(false);
        row->addChild(t);
        row->addEventListener(MouseEvent::CLICK, [this, i](Event& e) {
            e.stopPropagation();
            selected_ = int(i);
            close();
            redraw();
            // Sent last, so a listener already finds the list closed and the new choice in
            // selectedData(). Choosing the same item again sends it too.
            Event change(Event::CHANGE, true);
            dispatchEvent(change);
        });
        list_->addChild(row);
    }
    addChild(list_);
}

void ComboBox::close() {
    if (!list_) return;
    auto keep = list_;  // a row's own click handler closes the list it belongs to
    removeChild(list_);
    list_.reset();
}

void ComboBox::redraw() {
    graphics().clear();
    graphics().lineStyle(1, kLine);
    graphics().beginFill(kBox);
    graphics().drawRoundRect(0, 0, w_, h_, 8);
    graphics().endFill();
    // The arrow.
    graphics().noLine();
    graphics().beginFill(kText);
    graphics().drawPolygon({{w_ - 26, h_ / 2 - 4}, {w_ - 12, h_ / 2 - 4}, {w_ - 19, h_ / 2 + 5}});
    graphics().endFill();
    TextFormat f = format_;
    // Only the local copy is greyed; format_ keeps its colour for the rows and the next choice.
    if (selected_ < 0) f.color = kPrompt;
    label_->setFormat(f);
    label_->setText(selected_ >= 0 ? items_[size_t(selected_)].label : prompt_);
    label_->setPosition(8, (h_ - format_.size * 1.3) / 2);
    // Ends the text short of the arrow: in a box 200 wide the label covers 8 to 168 and the arrow
    // begins at 174.
    label_->setWidth(w_ - 40);
    label_->setHeight(h_);
}

}  // namespace platform
