// The Qt file dialogs as the game and the editor open them: they leave nothing in the configuration folder
// but the program's own options.
#include "DialogAnswerer.h"
#include "app/QtDialogs.h"
#include "app/QtSettingsStore.h"
#include "app/editor/EditorQtDialogs.h"
#include "audio/Options.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corridane {
namespace {

const FileFilter MazeFiles{"Maze *.mze* ", "*.mze*"};

// Answers the next file dialog by choosing path.
DialogAnswerer<QFileDialog> Choose(const QString& path)
{
    return DialogAnswerer<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its accept() from callers
    });
}

// Every file under folder, as paths relative to it.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST(QtDialogsTest, FileDialogsLeaveOnlyTheOptionsInTheConfigurationFolder)
{
    // The test program's own temporary XDG_CONFIG_HOME; the options are written there too.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QTemporaryDir levels;
    ASSERT_TRUE(levels.isValid());
    const QString existing = levels.filePath(QStringLiteral("Test.mze"));
    const QString saved = levels.filePath(QStringLiteral("Saved.mze"));
    QFile level(existing);
    ASSERT_TRUE(level.open(QIODevice::WriteOnly));
    level.close();

    QtDialogs dialogs;
    {
        auto open = Choose(existing);
        EXPECT_EQ(dialogs.OpenFile("Load Custom Level...", MazeFiles, levels.path().toStdString()),
                  existing.toStdString());
        EXPECT_TRUE(open.Answered());
    }
    EditorQtDialogs editorDialogs;
    {
        auto save = Choose(saved);
        EXPECT_EQ(editorDialogs.SaveFile("Save Custom Level...", MazeFiles, levels.path().toStdString(), ""),
                  saved.toStdString());
        EXPECT_TRUE(save.Answered());
    }
    {
        QtSettingsStore store(QStringLiteral("corridane-test"));
        Options options(store);
        options.ToggleSounds();
        options.ToggleMusic();
    }

    EXPECT_EQ(FilesUnder(config).join(QStringLiteral(", ")).toStdString(), "corridane-test/corridane-test.ini");
    EXPECT_FALSE(
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).contains(QStringLiteral("FileDialog/history")))
        << "Qt's file dialog history is kept somewhere";
    QtSettingsStore reopened(QStringLiteral("corridane-test"));
    Options options(reopened);
    options.ReadOptions();
    EXPECT_FALSE(options.SoundsChecked());
    EXPECT_FALSE(options.MusicChecked());
}

}  // namespace
}  // namespace corridane
