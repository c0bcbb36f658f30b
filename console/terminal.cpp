// The keyboard on standard input: line editing on a terminal, plain lines
// from a pipe or file, and the single key of the run-time error report.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/detail/keyboard.h"

#if defined(HALCYON_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#elif defined(HALCYON_EDITLINE)
#include <editline/readline.h>
#endif

namespace console::detail {
namespace {

bool is_terminal(int fd) { return isatty(fd) == 1; }

class StandardKeyboard : public Keyboard {
public:
    StandardKeyboard()
        : terminal_(is_terminal(STDIN_FILENO)), editing_(terminal_ && is_terminal(STDOUT_FILENO)) {}

    std::optional<std::string> read_line(std::size_t keep, std::string_view shown) override {
        std::fflush(stdout);
#if defined(HALCYON_READLINE) || defined(HALCYON_EDITLINE)
        if (editing_) return edited_line(keep, shown);
#else
        (void)shown;
#endif
        return take_line(
            [] {
                int c = std::getc(stdin);
                return c == EOF ? -1 : c;
            },
            keep);
    }

    bool echoes() const override { return terminal_; }

    void wait_key() override {
        std::fflush(stdout);
        if (!terminal_) return;
        termios saved{};
        if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
        termios raw = saved;
        // Any key counts, Ctrl-C too, so the terminal is never left without echo.
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcflush(STDIN_FILENO, TCIFLUSH);  // keys typed ahead do not count
        if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
            char key;
            (void)!::read(STDIN_FILENO, &key, 1);
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        }
    }

private:
#if defined(HALCYON_READLINE) || defined(HALCYON_EDITLINE)
    std::optional<std::string> edited_line(std::size_t keep, std::string_view shown) {
        // The editor redraws the whole screen line: give it what the line
        // already shows as its prompt, starting over at the line's start.
        std::fputs("\r", stdout);
        std::fflush(stdout);
        static bool ready = false;
        if (!ready) {
            ready = true;
            // A tab is typed like any other character, not a file-name completion.
            rl_bind_key('\t', rl_insert);
        }
        std::string prompt(shown);
        char* typed = ::readline(prompt.c_str());
        if (!typed) return std::nullopt;
        std::string line(typed);
        std::free(typed);
        if (!line.empty()) add_history(line.c_str());
        if (line.size() > keep) line.resize(keep);
        return line;
    }
#endif
    bool terminal_;
    bool editing_;
};

class ScriptedKeyboard : public Keyboard {
public:
    explicit ScriptedKeyboard(std::string typed) : typed_(std::move(typed)) {}
    std::optional<std::string> read_line(std::size_t keep, std::string_view) override {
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

std::unique_ptr<Keyboard> standard_keyboard() { return std::make_unique<StandardKeyboard>(); }

std::unique_ptr<Keyboard> scripted_keyboard(std::string typed) {
    return std::make_unique<ScriptedKeyboard>(std::move(typed));
}

}  // namespace console::detail
