#include "keypaint.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long with no painting counts as the program being done with a step.
constexpr auto kQuiet = std::chrono::milliseconds(80);
constexpr auto kGiveUp = std::chrono::seconds(10);
// A program's first window can take longer on a loaded machine: libraries and fonts to load.
constexpr auto kGiveUpStarting = std::chrono::seconds(30);

// The keysyms the rounds use.
std::optional<xcb_keysym_t> keysym(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return xcb_keysym_t(name[0]);
    }
    if (name == "Return") {
        return 0xff0d;
    }
    if (name == "space") {
        return 0x20;
    }
    return std::nullopt;
}

struct Window {
    Clock::time_point made;
    xcb_damage_damage_t damage = 0;
    std::optional<uint32_t> pid;  // the program's, once asked
    bool painted = false;
};

class Server {
public:
    Server() : c_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {}

    bool start() {
        if (xcb_connection_has_error(c())) {
            return false;
        }
        damage_ = xcb_get_extension_data(c(), &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(c(), &xcb_test_id);
        if (damage_ == nullptr || !damage_->present || test == nullptr || !test->present) {
            return false;
        }
        free(xcb_damage_query_version_reply(c(), xcb_damage_query_version(c(), 1, 1), nullptr));
        const xcb_setup_t* setup = xcb_get_setup(c());
        root_ = xcb_setup_roots_iterator(setup).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c(), root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        activeAtom_ = atom("_NET_ACTIVE_WINDOW");
        // Every keysym's keycode, as the server maps them now.
        const uint8_t first = setup->min_keycode, count = uint8_t(setup->max_keycode - first + 1);
        auto* map = xcb_get_keyboard_mapping_reply(c(), xcb_get_keyboard_mapping(c(), first, count),
                                                   nullptr);
        if (map == nullptr) {
            return false;
        }
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count; ++k) {
            for (int s = 0; s < map->keysyms_per_keycode; ++s) {
                keycodes_.emplace(syms[k * map->keysyms_per_keycode + s], xcb_keycode_t(first + k));
            }
        }
        free(map);
        xcb_flush(c());
        return true;
    }

    // Takes in what the server has said, for up to timeout; the time of each program's
    // painting is kept.
    void pump(std::chrono::milliseconds timeout) {
        pollfd wait{xcb_get_file_descriptor(c()), POLLIN, 0};
        poll(&wait, 1, int(timeout.count()));
        while (xcb_generic_event_t* event = xcb_poll_for_event(c())) {
            const Clock::time_point now = Clock::now();
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
                Window& w = windows_[made->window];
                w.made = now;
                w.damage = xcb_generate_id(c());
                xcb_damage_create(c(), w.damage, made->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c());
            } else if (type == damage_->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                // Emptied again, so that the next drawing is reported too.
                xcb_damage_subtract(c(), d->damage, XCB_NONE, XCB_NONE);
                xcb_flush(c());
                painted_.push_back({d->drawable, now});
            }
            free(event);
        }
    }

    // Whose window it is: the process that made it, as Qt says in _NET_WM_PID; 0 for the
    // window manager's frames and anything else.
    uint32_t owner(xcb_window_t window) {
        Window& w = windows_[window];
        if (!w.pid) {
            auto* reply = xcb_get_property_reply(
                c(), xcb_get_property(c(), 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            w.pid = reply != nullptr && xcb_get_property_value_length(reply) == 4
                        ? *static_cast<uint32_t*>(xcb_get_property_value(reply))
                        : 0;
            free(reply);
        }
        return *w.pid;
    }

    struct Painting {
        xcb_window_t window;
        Clock::time_point at;
    };
    std::vector<Painting> takePainted() { return std::exchange(painted_, {}); }
    const Window& window(xcb_window_t w) { return windows_[w]; }
    void markPainted(xcb_window_t w) { windows_[w].painted = true; }

    // The program's newest window that shows: its message box while one is open, else its own.
    xcb_window_t front(uint32_t pid) {
        xcb_window_t best = XCB_NONE;
        Clock::time_point newest{};
        for (auto& [id, w] : windows_) {
            if (!w.painted || owner(id) != pid || w.made < newest) {
                continue;
            }
            auto* attributes =
                xcb_get_window_attributes_reply(c(), xcb_get_window_attributes(c(), id), nullptr);
            const bool shown =
                attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (shown) {
                best = id;
                newest = w.made;
            }
        }
        return best;
    }

    // Brings to the front the program's windows that show but were never seen painted. Both
    // programs open their window in the same place, and a window manager may open one beneath
    // the other (openbox does so with a window that did not get the keyboard as it opened):
    // covered whole, it is never exposed, so never painted.
    void raiseUnpainted(uint32_t pid) {
        for (auto& [id, w] : windows_) {
            if (w.painted || owner(id) != pid) {
                continue;
            }
            auto* attributes =
                xcb_get_window_attributes_reply(c(), xcb_get_window_attributes(c(), id), nullptr);
            if (attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
                activate(id);
            }
            free(attributes);
        }
        xcb_flush(c());
    }

    // Gives the window the keyboard, and brings it to the front; whether it had to.
    bool focus(xcb_window_t window) {
        auto* now = xcb_get_input_focus_reply(c(), xcb_get_input_focus(c()), nullptr);
        const bool already = now != nullptr && now->focus == window;
        free(now);
        if (!already) {
            activate(window);
            xcb_set_input_focus(c(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
            xcb_flush(c());
        }
        return !already;
    }

    bool press(const std::string& name) {
        const auto sym = keysym(name);
        const auto code = sym ? keycodes_.find(*sym) : keycodes_.end();
        if (code == keycodes_.end()) {
            return false;
        }
        xcb_test_fake_input(c(), XCB_KEY_PRESS, code->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c(), XCB_KEY_RELEASE, code->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(c());
        return true;
    }

private:
    xcb_connection_t* c() { return c_.get(); }

    // Asks the window manager to raise the window and give it the keyboard, as a taskbar does
    // for a click: a program's own request to be raised may be refused while another program
    // holds the keyboard (openbox refuses it).
    void activate(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = activeAtom_;
        message.data.data32[0] = 2;  // from a pager or taskbar: the player's own doing
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c(), 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            c(), xcb_intern_atom(c(), 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply != nullptr ? reply->atom : XCB_NONE;
        free(reply);
        return a;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c_;
    const xcb_query_extension_reply_t* damage_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    xcb_atom_t activeAtom_ = XCB_NONE;
    std::multimap<xcb_keysym_t, xcb_keycode_t> keycodes_;
    std::map<xcb_window_t, Window> windows_;
    std::vector<Painting> painted_;
};

struct Running {
    pid_t pid = 0;
    ~Running() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

pid_t spawn(const Program& program) {
    std::vector<std::string> settings = program.environment;
    settings.emplace_back("QT_QPA_PLATFORM=xcb");
    // The inherited environment, but for what is set above: of a name given twice, only its
    // first setting is read.
    const auto setAbove = [&settings, above = settings.size()](const char* entry) {
        const std::string_view name(entry, std::strcspn(entry, "="));
        return std::any_of(settings.begin(), settings.begin() + std::ptrdiff_t(above),
                           [name](const std::string& s) {
                               return s.starts_with(name) && s.size() > name.size() &&
                                      s[name.size()] == '=';
                           });
    };
    for (char** e = environ; *e != nullptr; ++e) {
        if (!setAbove(*e)) {
            settings.emplace_back(*e);
        }
    }
    std::vector<char*> env, argv;
    for (std::string& s : settings) {
        env.push_back(s.data());
    }
    env.push_back(nullptr);
    std::vector<std::string> args = program.argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) == 0 ? pid : 0;
}

// Takes in the server's news until no program has painted for a moment: the last step is done.
void settle(Server& x, const std::set<uint32_t>& pids) {
    const Clock::time_point giveUp = Clock::now() + kGiveUp;
    Clock::time_point lastPaint = Clock::now();
    while (Clock::now() - lastPaint < kQuiet && Clock::now() < giveUp) {
        x.pump(std::chrono::milliseconds(10));
        for (const auto& p : x.takePainted()) {
            if (pids.contains(x.owner(p.window))) {
                x.markPainted(p.window);
                lastPaint = p.at;
            }
        }
    }
}

// Waits for the program's first painted window, then for it to be done painting.
bool shown(Server& x, const std::set<uint32_t>& pids, uint32_t pid) {
    const Clock::time_point giveUp = Clock::now() + kGiveUpStarting;
    while (pid > 0 && x.front(pid) == XCB_NONE && Clock::now() < giveUp) {
        settle(x, pids);
        x.raiseUnpainted(pid);
    }
    settle(x, pids);
    return pid > 0 && x.front(pid) != XCB_NONE;
}

// Sends the step's key to the program's front window and waits for the answer; the wait, or
// nothing where none came.
std::optional<double> play(Server& x, uint32_t pid, const std::set<uint32_t>& pids,
                           const KeyStep& step) {
    const xcb_window_t front = x.front(pid);
    if (front == XCB_NONE) {
        return std::nullopt;
    }
    if (x.focus(front)) {
        settle(x, pids);  // a window given the keyboard redraws itself as the active one
    }
    const Clock::time_point sent = Clock::now();
    if (!x.press(step.key)) {
        return std::nullopt;
    }
    std::optional<double> waited;
    while (!waited && Clock::now() - sent < kGiveUp) {
        x.pump(std::chrono::milliseconds(50));
        for (const auto& p : x.takePainted()) {
            if (x.owner(p.window) != pid) {
                continue;
            }
            x.markPainted(p.window);
            if (!waited && (step.answer == KeyStep::Paint || x.window(p.window).made > sent)) {
                waited = std::chrono::duration<double>(p.at - sent).count();
            }
        }
    }
    settle(x, pids);
    return waited;
}

}  // namespace

std::pair<Waits, Waits> measureKeysToPaint(const Program& first, const Program& second,
                                           int rounds) {
    Server x;
    if (!x.start()) {
        std::fprintf(stderr, "keys: no X server with the XTest and DAMAGE extensions\n");
        return {};
    }
    Running a{spawn(first)};
    Running b{spawn(second)};
    const std::set<uint32_t> pids{uint32_t(a.pid), uint32_t(b.pid)};
    for (const auto& [program, pid] : {std::pair{&first, a.pid}, std::pair{&second, b.pid}}) {
        if (!shown(x, pids, uint32_t(pid))) {
            std::fprintf(stderr, "keys: %s showed no painted window\n",
                         program->argv.front().c_str());
            return {};
        }
    }
    std::pair<Waits, Waits> waits;
    for (int round = 0; round < rounds; ++round) {
        for (auto [program, pid, into] :
             {std::tuple{&first, a.pid, &waits.first}, std::tuple{&second, b.pid, &waits.second}}) {
            for (const KeyStep& step : program->round) {
                const auto waited = play(x, uint32_t(pid), pids, step);
                if (!step.row.empty() && waited) {
                    (*into)[step.row].push_back(*waited);
                } else if (!step.row.empty()) {
                    std::fprintf(stderr, "keys: %s did not answer %s (%s) in round %d\n",
                                 program->argv.front().c_str(), step.key.c_str(), step.row.c_str(),
                                 round + 1);
                }
            }
        }
    }
    return waits;
}
