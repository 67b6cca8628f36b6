/*
 * Checks how the folder for saved data is chosen: an override comes first, then an absolute
 * XDG_DATA_HOME, then the share folder under HOME. FromEnvironment only names the folder, while
 * Path also creates it. Environment and override are shared by the whole process, so the tests
 * undo what they set.
 */
#include "engine/save/DataFolder.hpp"
#include "engine/save/SaveStore.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {
namespace fs = std::filesystem;

// Restores an environment variable on scope exit.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied because setenv may invalidate what
    // getenv returned; the name is kept only as a pointer and has to outlive this object.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    const char* _name;
    // Empty if the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> _old;
};

TEST(DataFolderTest, FollowsTheEnvironmentAndIsCreatedWhenAskedFor) {
    Engine::Testing::ScopedTempFolder temp("data");
    const std::string home = (temp.path() / "home").string();
    const std::string dataHome = (temp.path() / "xdg").string();
    ScopedEnv homeEnv("HOME", home.c_str());
    struct Case {
        const char* xdg;
        fs::path expected;
    };
    // Unset, empty and relative values all fall back to HOME.
    const Case cases[] = {
        {dataHome.c_str(), temp.path() / "xdg" / "vantor"},
        {nullptr, temp.path() / "home" / ".local" / "share" / "vantor"},
        {"", temp.path() / "home" / ".local" / "share" / "vantor"},
        {"relative/data", temp.path() / "home" / ".local" / "share" / "vantor"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Engine::DataFolder::FromEnvironment(), c.expected) << (c.xdg ? c.xdg : "unset");
        // Must come before the call to Path, which creates the folder.
        EXPECT_FALSE(fs::exists(c.expected));
        EXPECT_EQ(Engine::DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        // Three cases share one folder, and each expects it to be absent at first.
        fs::remove_all(c.expected);
    }
}

TEST(DataFolderTest, OverrideWinsUntilCleared) {
    Engine::Testing::ScopedTempFolder temp("data");
    const std::string dataHome = (temp.path() / "xdg").string();
    ScopedEnv xdgEnv("XDG_DATA_HOME", dataHome.c_str());
    Engine::DataFolder::SetOverride(temp.path() / "given" / "deep");
    EXPECT_EQ(Engine::DataFolder::Path(), temp.path() / "given" / "deep");
    EXPECT_TRUE(fs::is_directory(temp.path() / "given" / "deep"));
    EXPECT_EQ(Engine::SaveStore::DefaultPath(), temp.path() / "given" / "deep" / "save.sqlite3");
    // Also keeps the override from leaking into later tests.
    Engine::DataFolder::ClearOverride();
    EXPECT_EQ(Engine::DataFolder::Path(), temp.path() / "xdg" / "vantor");
}

} // namespace
