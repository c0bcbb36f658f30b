// The keyboard of a scripted session: the typed text, line by line.
#include "console/detail/keyboard.h"

namespace console::detail {
namespace {

class ScriptedKeyboard : public Keyboard {
public:
    explicit ScriptedKeyboard(std::string typed) : typed_(std::move(typed)) {}
    std::optional<std::string> read_line(std::size_t keep, std::string_view, Tab) override {
        return take_line(
            [this] { return pos_ < typed_.size() ? static_cast<unsigned char>(typed_[pos_++]) : -1; },
            keep);
    }
    bool echoes() const override { return false; }
    void wait_key() override {}

private:
    std::string typed_;
    std::size_t pos_ = 0;
};

}  // namespace

std::unique_ptr<Keyboard> scripted_keyboard(std::string typed) {
    return std::make_unique<ScriptedKeyboard>(std::move(typed));
}

}  // namespace console::detail
