// The QSettings store: where it keeps the options and how it reads them back, written or hand-edited.
#include "TestFiles.h"
#include "app/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace corridane {
namespace {

// SetUp points QSettings' user-scope INI files into a temporary folder, so every store here reads
// and writes Corridane.ini beneath it and leaves the real settings alone.
class QtSettingsStoreFiles : public testing::Test {
protected:
    // setPath only affects QSettings objects created afterwards, and SetUp runs before any test
    // body builds a store.
    void SetUp() override
    {
        // Every store of this test lives in its own folder, whatever the environment says.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.Path()));
    }

    // The application name serves as both the folder name and the file name.
    std::filesystem::path IniFile() const { return folder.Path() / "Corridane" / "Corridane.ini"; }

    std::string IniText() const
    {
        std::ifstream in(IniFile());
        // A missing file yields an empty string instead of failing.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder;
};

// Every call builds a new store, so the value read back has to come from the file, not from the
// writing object; the third argument is what Read returns for an absent key.
TEST_F(QtSettingsStoreFiles, WrittenTextReadsBackInANewStoreFromTheApplicationsIniFile)
{
    QtSettingsStore("Corridane").Write("Options", "Enable Sounds", "False");

    EXPECT_EQ(QtSettingsStore("Corridane").Read("Options", "Enable Sounds", "absent"), "False");
    EXPECT_EQ(QtSettingsStore("Corridane").Read("Options", "Enable Music", "absent"), "absent");
    // The blank in the key appears as %20 in the file, as QSettings escapes it.
    EXPECT_NE(IniText().find("[Options]\nEnable%20Sounds=False"), std::string::npos) << IniText();
}

TEST_F(QtSettingsStoreFiles, HandWrittenKeyWithABlankReadsBack)
{
    // The folder must exist before writing, since ofstream does not create directories.
    std::filesystem::create_directories(IniFile().parent_path());
    std::ofstream(IniFile()) << "[Options]\nEnable Sounds=1\nEnable Music=0\n";

    const QtSettingsStore store("Corridane");
    EXPECT_EQ(store.Read("Options", "Enable Sounds", "absent"), "1");
    EXPECT_EQ(store.Read("Options", "Enable Music", "absent"), "0");
}

// Another name means another folder and file, so nothing written under Corridane is visible.
TEST_F(QtSettingsStoreFiles, AnotherApplicationNameHasItsOwnSettings)
{
    QtSettingsStore("Corridane").Write("Options", "Enable Music", "False");

    EXPECT_EQ(QtSettingsStore("Renamed").Read("Options", "Enable Music", "absent"), "absent");
}

}  // namespace
}  // namespace corridane
