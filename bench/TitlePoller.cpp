// title_poller: times the game's start-up until its title picture is on the X screen.
// It starts the game itself and polls one pixel with xcb, so that the measuring costs next to nothing.
//
// Usage: title_poller RRGGBB PROGRAM [ARGUMENT...]
// RRGGBB is the colour the title picture shows at the centre of the play area. The program is started with
// its output thrown away and left running; on success one line goes to standard output:
//   SECONDS PID POLLS MICROSECONDS_PER_POLL CPU_MICROSECONDS_PER_POLL
// the time from just before the program was started until a poll saw the colour on screen, the program's
// process id, how many polls that took, the mean time a poll took (waiting for the X server's answer
// included) and the mean CPU time this poller spent a poll. Exit 1 when the picture does not show within
// 20 s or the program ends first, 2 for bad arguments.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view kWindowName = "Corridane";
constexpr int kPlayWidth = 640;
constexpr int kPlayHeight = 480;
// Between two polls: the figure can be late by at most this and one poll.
constexpr auto kPollInterval = 1ms;
constexpr auto kGiveUpAfter = 20s;

// An xcb reply, freed with free() as xcb asks.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

std::optional<Rgb> ParseColour(std::string_view text)
{
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    char* end = nullptr;
    const std::string digits(text);
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (*end != '\0') return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

// Reads single pixels of the screen and finds the game's window on it.
class TitlePoller {
public:
    // Connects to $DISPLAY; Connected() says whether that worked.
    TitlePoller() : connection_(xcb_connect(nullptr, &screenNumber_))
    {
        if (xcb_connection_has_error(connection_) != 0) return;
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber_ && screens.rem > 0; ++i) xcb_screen_next(&screens);
        if (screens.rem == 0) return;
        screen_ = screens.data;
        lsbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        FindRootVisual();
    }
    ~TitlePoller() { xcb_disconnect(connection_); }
    TitlePoller(const TitlePoller&) = delete;
    TitlePoller& operator=(const TitlePoller&) = delete;

    bool Connected() const { return screen_ != nullptr && visual_ != nullptr; }

    // The colour at the play area's centre, or nothing while the game's window is not on screen.
    std::optional<Rgb> PlayAreaCentre()
    {
        if (window_ == XCB_NONE) window_ = FindWindow(screen_->root);
        if (window_ == XCB_NONE) return std::nullopt;
        // Both asked at once, so that they cost one wait for the server.
        const auto geometryCookie = xcb_get_geometry(connection_, window_);
        const auto originCookie = xcb_translate_coordinates(connection_, window_, screen_->root, 0, 0);
        const auto geometry = Owned(xcb_get_geometry_reply(connection_, geometryCookie, nullptr));
        const auto origin = Owned(xcb_translate_coordinates_reply(connection_, originCookie, nullptr));
        if (!geometry || !origin) {
            window_ = XCB_NONE;  // gone, or replaced by another window
            return std::nullopt;
        }
        // The play area fills the bottom of the window, under its menu bar.
        const int x = origin->dst_x + kPlayWidth / 2;
        const int y = origin->dst_y + geometry->height - kPlayHeight + kPlayHeight / 2;
        return PixelAt(x, y);
    }

private:
    void FindRootVisual()
    {
        for (auto depths = xcb_screen_allowed_depths_iterator(screen_); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == screen_->root_visual) {
                    visual_ = visuals.data;
                    return;
                }
            }
        }
    }

    // The first viewable window below root whose WM_NAME is the game's caption, searched a level of the
    // window tree at a time with every request of a level sent at once: two waits for the server a level.
    xcb_window_t FindWindow(xcb_window_t root)
    {
        std::vector<xcb_window_t> level = Children({root});
        while (!level.empty()) {
            std::vector<xcb_get_property_cookie_t> names;
            std::vector<xcb_get_window_attributes_cookie_t> states;
            for (const xcb_window_t window : level) {
                names.push_back(
                    xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64));
                states.push_back(xcb_get_window_attributes(connection_, window));
            }
            xcb_window_t found = XCB_NONE;
            for (std::size_t i = 0; i < level.size(); ++i) {
                const auto name = Owned(xcb_get_property_reply(connection_, names[i], nullptr));
                const auto state = Owned(xcb_get_window_attributes_reply(connection_, states[i], nullptr));
                if (found == XCB_NONE && name && state && state->map_state == XCB_MAP_STATE_VIEWABLE &&
                    NameOf(*name) == kWindowName)
                    found = level[i];
            }
            if (found != XCB_NONE) return found;
            level = Children(level);
        }
        return XCB_NONE;
    }

    // The children of every window in parents, asked at once.
    std::vector<xcb_window_t> Children(const std::vector<xcb_window_t>& parents)
    {
        std::vector<xcb_query_tree_cookie_t> cookies;
        for (const xcb_window_t parent : parents) cookies.push_back(xcb_query_tree(connection_, parent));
        std::vector<xcb_window_t> children;
        for (const xcb_query_tree_cookie_t cookie : cookies) {
            const auto tree = Owned(xcb_query_tree_reply(connection_, cookie, nullptr));
            if (!tree) continue;
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            children.insert(children.end(), first, first + xcb_query_tree_children_length(tree.get()));
        }
        return children;
    }

    static std::string_view NameOf(xcb_get_property_reply_t& property)
    {
        return {static_cast<const char*>(xcb_get_property_value(&property)),
                static_cast<std::size_t>(xcb_get_property_value_length(&property))};
    }

    std::optional<Rgb> PixelAt(int x, int y)
    {
        if (x < 0 || y < 0 || x >= screen_->width_in_pixels || y >= screen_->height_in_pixels) return std::nullopt;
        const auto image = Owned(
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root,
                                              static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1, 1, ~0U),
                                nullptr));
        if (!image) return std::nullopt;
        const std::uint8_t* bytes = xcb_get_image_data(image.get());
        const int length = std::min(xcb_get_image_data_length(image.get()), 4);
        std::uint32_t pixel = 0;
        for (int i = 0; i < length; ++i) {
            const int shift = 8 * (lsbFirst_ ? i : length - 1 - i);
            pixel |= static_cast<std::uint32_t>(bytes[i]) << shift;
        }
        return Rgb{Channel(pixel, visual_->red_mask), Channel(pixel, visual_->green_mask),
                   Channel(pixel, visual_->blue_mask)};
    }

    // One channel of a true-colour pixel, scaled to 8 bits.
    static std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask)
    {
        if (mask == 0) return 0;
        const int shift = __builtin_ctz(mask);
        const std::uint32_t most = mask >> shift;
        return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255U / most);
    }

    int screenNumber_ = 0;
    xcb_connection_t* connection_;
    const xcb_screen_t* screen_ = nullptr;
    const xcb_visualtype_t* visual_ = nullptr;
    bool lsbFirst_ = true;
    xcb_window_t window_ = XCB_NONE;
};

// The CPU time this process has used so far.
std::chrono::microseconds OwnCpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto toMicroseconds = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return toMicroseconds(usage.ru_utime) + toMicroseconds(usage.ru_stime);
}

// Starts the program with its output thrown away; returns its process id, or -1.
pid_t Launch(char** argv)
{
    const pid_t child = fork();
    if (child != 0) return child;
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    execv(argv[0], argv);
    _exit(127);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Rgb> expected = argc >= 3 ? ParseColour(argv[1]) : std::nullopt;
    if (!expected) {
        std::fprintf(stderr, "usage: title_poller RRGGBB PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    TitlePoller poller;
    if (!poller.Connected()) {
        std::fprintf(stderr, "title_poller: cannot read the X display\n");
        return 1;
    }

    const auto cpuBefore = OwnCpuTime();
    const auto started = Clock::now();
    const pid_t game = Launch(argv + 2);
    if (game < 0) return 1;
    long polls = 0;
    Clock::duration polling{};
    while (Clock::now() - started < kGiveUpAfter) {
        const auto pollStart = Clock::now();
        const std::optional<Rgb> seen = poller.PlayAreaCentre();
        const auto pollEnd = Clock::now();
        ++polls;
        polling += pollEnd - pollStart;
        if (seen == expected) {
            const std::chrono::duration<double> seconds = pollEnd - started;
            const std::chrono::duration<double, std::micro> perPoll = polling / polls;
            const std::chrono::duration<double, std::micro> cpuPerPoll = (OwnCpuTime() - cpuBefore) / polls;
            std::printf("%.3f %d %ld %.0f %.0f\n", seconds.count(), static_cast<int>(game), polls, perPoll.count(),
                        cpuPerPoll.count());
            return 0;
        }
        if (waitpid(game, nullptr, WNOHANG) == game) {
            std::fprintf(stderr, "title_poller: the program ended before its title picture showed\n");
            return 1;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    std::fprintf(stderr, "title_poller: the title picture never showed\n");
    kill(game, SIGTERM);
    return 1;
}
