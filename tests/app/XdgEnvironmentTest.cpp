// Relative XDG base folders are ignored: the player's files go under the home folder, never under the folder
// the game was started from.
#include "app/XdgEnvironment.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace corridane {
namespace {

// Sets the variables for the test's length and puts back what was there before.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::map<std::string, std::string> values)
    {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(XdgEnvironmentTest, RelativeBaseFoldersFallBackToTheHomeFolderAndAbsoluteOnesStay)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string absoluteConfig = home.filePath(QStringLiteral("config")).toStdString();
    ScopedEnvironment environment({{"HOME", home.path().toStdString()},
                                   {"XDG_DATA_HOME", "relative/data"},
                                   {"XDG_CONFIG_HOME", absoluteConfig},
                                   {"XDG_CACHE_HOME", "cache"},
                                   {"XDG_STATE_HOME", ""}});

    XdgEnvironment::ForgetRelativeBaseFolders();

    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        EXPECT_EQ(std::getenv(name), nullptr) << name;
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(),
              home.filePath(QStringLiteral(".local/share")).toStdString());
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(), absoluteConfig);
}

}  // namespace
}  // namespace corridane
