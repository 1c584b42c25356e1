/*
 * Measures how long a program takes to first paint a window, and how much memory it holds a second
 * later. A connection to the X server watches the root window for new windows and attaches a
 * DAMAGE object to each one. The first damage to a window whose _NET_WM_PID is the spawned child's
 * gives the seconds since just before spawning. The child is then terminated and reaped. Any
 * failure, a 10-second timeout, or the child exiting first leaves the result's fields at 0.
 */
#include "firstpaint.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Reads the VmRSS value, which is in KiB, and returns it in bytes: "VmRSS: 5120 kB" gives 5242880.
// It returns 0 when the file cannot be read or has no such key.
long residentOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long kib = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kib;
            return kib * 1024;
        }
        // Skips the rest of a line that is not VmRSS, up to 4096 characters, so the next read
        // starts at the next key.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The process that made the window, as Qt says in _NET_WM_PID; 0 for a window manager's frame.
uint32_t ownerOf(xcb_connection_t* c, xcb_atom_t pidAtom, xcb_window_t window) {
    // Only a single 32-bit value of exactly 4 bytes counts. A missing property, a failed reply or
    // a pidAtom of XCB_NONE gives 0.
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const uint32_t pid = reply != nullptr && xcb_get_property_value_length(reply) == 4
                             ? *static_cast<uint32_t*>(xcb_get_property_value(reply))
                             : 0;
    free(reply);
    return pid;
}

}  // namespace

FirstPaint measureFirstPaint(const std::string& program,
                             const std::vector<std::string>& environment) {
    FirstPaint result;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(nullptr, nullptr),
                                                                   &xcb_disconnect);
    if (xcb_connection_has_error(x.get())) {
        return result;
    }
    xcb_connection_t* c = x.get();
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        return result;
    }
    // The DAMAGE version is negotiated before any damage object is made; the reply is freed
    // unread.
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    // Every window made on the screen is reported as it is made, before it can be drawn on.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Substructure notification on the root delivers a CreateNotify for each top-level window,
    // including the program's.
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    constexpr char kPid[] = "_NET_WM_PID";
    auto* pidReply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kPid - 1, kPid), nullptr);
    const xcb_atom_t pidAtom = pidReply != nullptr ? pidReply->atom : XCB_NONE;
    free(pidReply);
    xcb_flush(c);

    // The program draws on the same server, whatever platform this process uses itself.
    std::vector<std::string> settings{"QT_QPA_PLATFORM=xcb"};
    // An inherited variable is added only if no setting here already names it, so the caller's
    // settings take its place.
    settings.insert(settings.end(), environment.begin(), environment.end());
    const auto given = [&settings](const char* setting) {
        // The name is the part before '='. Matching needs "NAME=", so "HOME=/x" does not hide
        // "HOMEDIR=/y".
        const std::string_view name(setting, std::strcspn(setting, "="));
        return std::any_of(settings.begin(), settings.end(), [name](const std::string& s) {
            return s.size() > name.size() && s.compare(0, name.size(), name) == 0 &&
                   s[name.size()] == '=';
        });
    };
    for (char** e = environ; *e != nullptr; ++e) {
        if (!given(*e)) {
            settings.emplace_back(*e);
        }
    }
    std::vector<char*> env;
    for (std::string& setting : settings) {
        // These pointers point into the strings in settings, so settings must stay unchanged until
        // posix_spawn returns.
        env.push_back(setting.data());
    }
    env.push_back(nullptr);

    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    // The clock starts before spawning, so the measured time includes exec and library loading.
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
        return result;
    }
    // Qt's windows have no background of their own, so the first damage to one of the program's
    // windows is its drawing. A window manager's frame around it is drawn earlier, empty; the
    // player waits for what is inside.
    std::map<xcb_window_t, uint32_t> owners;
    const Clock::time_point giveUp = start + std::chrono::seconds(10);
    while (result.seconds == 0 && Clock::now() < giveUp) {
        pollfd wait{xcb_get_file_descriptor(c), POLLIN, 0};
        // Waking at least every 100 ms lets the deadline and the child's exit be checked when no
        // events arrive.
        poll(&wait, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // The high bit only marks events sent by another client, so it is masked off before
            // comparing types.
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // With NON_EMPTY and no subtract, each window reports at most one damage event:
                // its first drawing.
                xcb_damage_create(c, xcb_generate_id(c), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && result.seconds == 0) {
                const Clock::time_point at = Clock::now();
                const xcb_window_t window =
                    reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
                // Each window's owner is fetched from the server once and then taken from the map.
                if (!owners.contains(window)) {
                    owners[window] = ownerOf(c, pidAtom, window);
                }
                // Frames report 0 and other processes' windows report their own pid, so neither
                // ends the wait.
                if (owners[window] == uint32_t(pid)) {
                    result.seconds = std::chrono::duration<double>(at - start).count();
                }
            }
            free(event);
        }
        // waitpid has already reaped the child here, so returning skips the kill below.
        if (result.seconds == 0 && waitpid(pid, nullptr, WNOHANG) == pid) {
            return result;  // it ended without drawing
        }
    }
    if (result.seconds > 0) {
        // Resident memory is read one second after the first paint.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        result.residentBytes = residentOf(pid);
    }
    // The child is terminated and reaped after a paint or a timeout alike.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return result;
}
