/*
 * Checks how HostArguments turns a command line into HostOptions, and that a bad one gives no
 * options but an error text beginning with the argument at fault. The local Parse helper builds
 * the argc and argv pair from a list of strings.
 */
#include "app/HostArguments.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantor::Host {
namespace {

std::optional<HostOptions> Parse(std::vector<std::string> arguments, std::string& error) {
    // The program name goes in as argv[0] before the pointers are taken, because inserting moves
    // the strings they point to. The pointers are good only while this local list lives.
    arguments.insert(arguments.begin(), "game");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return HostArguments::Parse(static_cast<int>(argv.size()), argv.data(), VANTOR_ASSETS_DIR, error);
}

TEST(HostArgumentsTest, GoodArgumentsAreTakenAsGiven) {
    std::string error;
    // 4294967295 is the largest 32-bit unsigned value, so the seed is tested at its upper end, and
    // 0 is the lowest frame count accepted.
    const auto options = Parse({"--headless", "--levels", "3", "--seed", "4294967295", "--frames", "0", "--scene",
                                "VoxelDemo", "--data", "saves"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->play.levels, 3);
    EXPECT_EQ(options->play.seed, 4294967295u);
    EXPECT_EQ(options->frames, 0);
    EXPECT_EQ(options->scene, "VoxelDemo");
    EXPECT_EQ(options->runtime.dataFolder, "saves");
    EXPECT_EQ(options->runtime.assetsRoot, VANTOR_ASSETS_DIR);

    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults) << error;
    // Without --frames the count is -1, which keeps "not given" apart from an explicit 0.
    EXPECT_EQ(defaults->frames, -1);
    EXPECT_EQ(defaults->play.levels, AutoPlayOptions().levels);
}

TEST(HostArgumentsTest, BadArgumentsAreAUsageErrorNamingTheArgument) {
    // Gives the path cases a real parent folder, so only the part named below it is missing.
    Engine::Testing::ScopedTempFolder folder("arguments");
    struct Case {
        std::vector<std::string> arguments;
        // The text the message must begin with. It stops early where the rest depends on the
        // machine, as with a folder path.
        std::string error;
    };
    // The numeric cases sit next to their limits: 0 is one below the lowest level count and
    // 4294967296 one above the largest seed. A -1 is a number below the minimum for --levels, but
    // no whole number at all for the unsigned --seed.
    const Case cases[] = {
        {{"--levels", "-1"}, "--levels: '-1' must be at least 1"},
        {{"--levels", "0"}, "--levels: '0' must be at least 1"},
        {{"--levels", "abc"}, "--levels: 'abc' is not a whole number"},
        {{"--levels", "3x"}, "--levels: '3x' is not a whole number"},
        {{"--levels", "99999999999999999999"}, "--levels: '99999999999999999999' is out of range"},
        {{"--seed", "abc"}, "--seed: 'abc' is not a whole number"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--seed", "4294967296"}, "--seed: '4294967296' is out of range"},
        {{"--frames", "-5"}, "--frames: '-5' must be at least 0"},
        {{"--frames", "1.5"}, "--frames: '1.5' is not a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--data", ""}, "--data needs a value, not an empty text"},
        {{"--scene", ""}, "--scene needs a value, not an empty text"},
        {{"--scene", "Nope"}, "--scene: there is no scene 'Nope' in "},
        {{"--scene", "../Scenes/Main"}, "--scene: there is no scene '../Scenes/Main'"},
        {{"--assets", (folder.path() / "missing").string()}, "--assets: '"},
        {{"--fast"}, "unknown argument '--fast'"},
        {{"--frames", "0", "--screenshot", "shot.png"}, "--screenshot needs at least one frame, and --frames is 0"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs a window, and --headless asks for none"},
        {{"--screenshot", (folder.path() / "no/such/shot.png").string()}, "--screenshot: the folder '"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, error)) << c.arguments.front();
        // rfind with position 0 matches only at the start, so this tests for a prefix and the rest
        // of the message is free.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

} // namespace
} // namespace Vantor::Host
