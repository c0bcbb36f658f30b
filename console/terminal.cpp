// The keyboard on standard input: line editing on a terminal, plain lines
// from a pipe or file, and the single key of the run-time error report.
#include "console/detail/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/detail/one_key.h"
#include "console/detail/terminal_modes.h"

#if defined(HALCYON_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#elif defined(HALCYON_EDITLINE)
#include <editline/readline.h>
#endif

namespace console::detail {
namespace {

bool is_terminal(int fd) { return isatty(fd) == 1; }

#if defined(HALCYON_READLINE) || defined(HALCYON_EDITLINE)
// A file name completed by the editor's own completion of file names (the
// current folder's, or a folder's typed before a "/"), with nothing after
// a name that is complete: the answer is that name.
char** file_names(const char* text, int, int) {
    rl_attempted_completion_over = 1;
    rl_completion_append_character = 0;
    rl_completion_suppress_append = 1;
    return rl_completion_matches(text, rl_filename_completion_function);
}

// Once, before the first edited line.
void set_line_editor_up() {
#if defined(HALCYON_EDITLINE)
    // libedit's own handlers send an ending signal on to the whole process
    // group (the shell that started the program among them); the console's
    // give the terminal back and end this program alone.
    rl_catch_signals = 0;  // before it is set up
#endif
    // The init file is read here, so that nothing in it undoes what
    // follows (and libedit binds keys only once it is set up).
    rl_initialize();
#if defined(HALCYON_READLINE)
    // With bracketed paste a pasted "50<Enter><Enter>10<Enter>" is one
    // answer and waits for one more Enter; pasted answers must be answers
    // one by one, as if typed. (libedit has no such mode.)
    rl_variable_bind("enable-bracketed-paste", "off");
#endif
    rl_attempted_completion_function = file_names;
}

// A tab is typed like any other character, except where a file's name is
// asked for.
void bind_tab(Tab tab) {
#if defined(HALCYON_EDITLINE)
    // libedit's rl_bind_key binds rl_insert alone; its completion goes by name.
    if (tab == Tab::completes_file_names) rl_parse_and_bind("bind ^I rl_complete");
    else rl_bind_key('\t', rl_insert);
#else
    rl_bind_key('\t', tab == Tab::completes_file_names ? rl_complete : rl_insert);
#endif
}

std::optional<std::string> edited_line(std::size_t keep, std::string_view shown, Tab tab) {
    // The editor redraws the whole screen line: give it what the line
    // already shows as its prompt, starting over at the line's start.
    std::fputs("\r", stdout);
    std::fflush(stdout);
    static bool ready = false;
    if (!ready) {
        ready = true;
        set_line_editor_up();
    }
    bind_tab(tab);
    std::string prompt(shown);
    // The editor takes the terminal key by key: a signal that ends the
    // program meanwhile gives the terminal back as it was.
    termios modes{};
    const bool kept = ::tcgetattr(STDIN_FILENO, &modes) == 0;
    if (kept) remember_terminal_modes(STDIN_FILENO, modes);
    char* typed = ::readline(prompt.c_str());
    if (kept) forget_terminal_modes();
    if (!typed) return std::nullopt;
    std::string line(typed);
    std::free(typed);
    if (!line.empty()) add_history(line.c_str());
    if (line.size() > keep) line.resize(keep);
    return line;
}
#endif

class StandardKeyboard : public Keyboard {
public:
    StandardKeyboard()
        : terminal_(is_terminal(STDIN_FILENO)), editing_(terminal_ && is_terminal(STDOUT_FILENO)) {}

    std::optional<std::string> read_line(std::size_t keep, std::string_view shown, Tab tab) override {
        std::fflush(stdout);
#if defined(HALCYON_READLINE) || defined(HALCYON_EDITLINE)
        if (editing_) return edited_line(keep, shown, tab);
#else
        (void)shown;
        (void)tab;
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
        if (terminal_) wait_for_one_key(STDIN_FILENO);
    }

private:
    bool terminal_;
    bool editing_;
};

}  // namespace

std::unique_ptr<Keyboard> standard_keyboard() { return std::make_unique<StandardKeyboard>(); }

}  // namespace console::detail
