#pragma once
// A drop-down choice box: a box showing the prompt or the chosen item; a tap opens the list of
// items beneath it, a tap on an item chooses it, closes the list and sends "change". The
// feedback form of the message popup uses two of them.
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace platform {

class ComboBox : public Sprite {
  public:
    ComboBox();
    void setSize(double width, double height);
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }

    void setPrompt(const std::string& text);
    const std::string& prompt() const { return prompt_; }
    void addItem(const std::string& label, const std::string& data = "");
    void setItems(const std::vector<std::string>& labels);
    void removeAll();
    int length() const { return int(items_.size()); }

    // -1 while nothing is chosen (the prompt shows).
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // Label of the chosen item, empty while none.
    std::string selectedLabel() const;
    std::string selectedData() const;

    bool isOpen() const { return list_ != nullptr; }
    void open();
    void close();
    void setTextFormat(const TextFormat& f);

  private:
    struct Item {
        std::string label, data;
    };
    void redraw();
    std::vector<Item> items_;
    std::string prompt_;
    int selected_ = -1;
    double w_ = 200, h_ = 40;
    TextFormat format_;
    TextFieldPtr label_;
    std::shared_ptr<Sprite> list_;
};

}  // namespace platform
