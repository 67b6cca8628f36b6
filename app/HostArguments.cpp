/*
 * Turns the command line into HostOptions in two stages. Parse walks the arguments once, checks
 * each flag against TakesValue and lets Read convert and store its value; when all are in, it
 * fills in the default assets folder and has Contradiction check the options against each other
 * and the disk. The first problem ends the parse with a message in error and no options.
 */
#include "app/HostArguments.hpp"

#include "engine/assets/StreamingAssets.hpp"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace Vantor::Host {
namespace {

// The whole text as a number of T no smaller than minimum, or an error naming the flag.
template <class T>
std::optional<T> Number(std::string_view flag, std::string_view text, T minimum, std::string& error) {
    T value{};
    // from_chars skips no spaces and takes no plus sign, and it stops at the first character that
    // does not fit: '12x' yields 12 with end short of the text's end, which is refused below.
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code == std::errc::result_out_of_range) {
        error = std::string(flag) + ": '" + std::string(text) + "' is out of range";
        return std::nullopt;
    }
    if (code != std::errc() || end != text.data() + text.size()) {
        error = std::string(flag) + ": '" + std::string(text) + "' is not a whole number";
        return std::nullopt;
    }
    if (value < minimum) {
        error = std::string(flag) + ": '" + std::string(text) + "' must be at least " + std::to_string(minimum);
        return std::nullopt;
    }
    return value;
}

bool Read(std::string_view flag, std::string_view text, HostOptions& options, std::string& error) {
    // An empty path or scene means 'not given' further on, so an empty value would silently count
    // as a missing flag.
    if (text.empty()) {
        error = std::string(flag) + " needs a value, not an empty text";
        return false;
    }
    if (flag == "--assets") {
        options.runtime.assetsRoot = text;
    } else if (flag == "--data") {
        options.runtime.dataFolder = text;
    } else if (flag == "--scene") {
        options.scene = text;
    } else if (flag == "--screenshot") {
        options.screenshot = text;
    } else if (flag == "--frames") {
        // The minimum of 0 keeps a given count apart from the default of -1.
        const auto frames = Number(flag, text, 0, error);
        if (!frames) return false;
        options.frames = *frames;
    } else if (flag == "--levels") {
        const auto levels = Number(flag, text, 1, error);
        if (!levels) return false;
        options.play.levels = *levels;
    } else {
        // Reached for --seed, the one flag of TakesValue without a branch above; a flag added
        // there needs its own branch here or it would be read as a seed. As the type is unsigned,
        // '-1' is refused as not a whole number.
        const auto seed = Number<std::uint32_t>(flag, text, 0, error);
        if (!seed) return false;
        options.play.seed = *seed;
    }
    return true;
}

bool TakesValue(std::string_view flag) {
    for (std::string_view known : {"--frames", "--assets", "--data", "--levels", "--seed", "--scene", "--screenshot"})
        if (flag == known) return true;
    return false;
}

// What can only be told once every flag is known.
std::optional<std::string> Contradiction(const HostOptions& options) {
    const std::filesystem::path& assets = options.runtime.assetsRoot;
    // Comes first because the scene lookup below relies on the folder.
    if (!std::filesystem::is_directory(assets)) return "--assets: '" + assets.string() + "' is not a folder";
    if (!options.scene.empty() && !Engine::StreamingAssets(assets).Exists("Scenes/" + options.scene + ".json"))
        return "--scene: there is no scene '" + options.scene + "' in " + (assets / "Scenes").string();
    if (options.screenshot.empty()) return std::nullopt;
    if (options.headless) return std::string("--screenshot needs a window, and --headless asks for none");
    if (options.frames == 0) return std::string("--screenshot needs at least one frame, and --frames is 0");
    // A bare file name such as shot.png has an empty parent path and needs no folder check.
    const std::filesystem::path folder = options.screenshot.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder))
        return "--screenshot: the folder '" + folder.string() + "' does not exist";
    return std::nullopt;
}

} // namespace

const char* HostArguments::Usage() noexcept {
    return "usage: game [--headless] [--levels N] [--seed S] [--frames N] [--screenshot FILE.png] [--scene NAME] "
           "[--assets FOLDER] [--data FOLDER]";
}

std::optional<HostOptions> HostArguments::Parse(int argc, const char* const* argv,
                                                const std::filesystem::path& defaultAssets, std::string& error) {
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--headless") {
            options.headless = true;
        } else if (!TakesValue(flag)) {
            error = "unknown argument '" + std::string(flag) + "'";
            return std::nullopt;
        } else if (i + 1 == argc) {
            error = std::string(flag) + " needs a value";
            return std::nullopt;
        } else if (!Read(flag, argv[++i], options, error)) {
            return std::nullopt;
        }
    }
    // Filled in before the check below, so that the default folder is tested like a given one.
    if (options.runtime.assetsRoot.empty()) options.runtime.assetsRoot = defaultAssets;
    if (auto contradiction = Contradiction(options)) {
        error = std::move(*contradiction);
        return std::nullopt;
    }
    return options;
}

} // namespace Vantor::Host
