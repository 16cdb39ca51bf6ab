// The committed pictures are exactly what the art generator draws: run it into a temporary folder and
// compare every picture pixel by pixel.
#include "AssetPictures.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace corridane::test {
namespace {

QStringList Outputs()
{
    QStringList names = {
        "picTileset.png", "picKeys.png",  "picItems.png",  "picSpecial.png", "picMan.png", "picBlue.png",
        "picRed.png",     "picGreen.png", "picYellow.png", "picBomb.png",    "title.pic",  "icon.png",
    };
    // Adds the theme icon for each size in ThemeIconSizes after the fixed pictures.
    for (const int size : ThemeIconSizes) names.append(ThemeIconName(size));
    return names;
}

TEST(ArtGenerator, RedrawsEveryCommittedPictureExactly)
{
    // The temporary folder and the generated files are removed when folder goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess generator;
    // The folder path is the generator's only argument.
    generator.start(QStringLiteral(CORRIDANE_ARTGEN), {folder.path()});
    // Allows the generator up to 120000 ms, that is two minutes.
    ASSERT_TRUE(generator.waitForFinished(120000)) << "the generator did not finish";
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    // The generator's standard error is included in the message on failure.
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    for (const QString& file : Outputs()) {
        const std::string name = file.toStdString();
        const QImage committed = LoadAsset(file);
        // Converted to RGB32 in the same way as LoadAsset, and Rgb drops alpha, so only colour is
        // compared.
        const QImage generated = QImage(folder.filePath(file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(committed.isNull()) << name;
        ASSERT_FALSE(generated.isNull()) << name << " was not written";
        ASSERT_EQ(generated.size(), committed.size()) << name;
        // ASSERT stops at the first differing pixel of the first differing picture.
        for (int y = 0; y < committed.height(); ++y)
            for (int x = 0; x < committed.width(); ++x)
                ASSERT_EQ(Rgb(generated, x, y), Rgb(committed, x, y))
                    << name << " differs at " << x << ", " << y << ": run corridane-artgen assets";
    }
}

TEST(ArtGenerator, FailsWithoutAFolderArgument)
{
    QProcess generator;
    generator.start(QStringLiteral(CORRIDANE_ARTGEN), {});
    ASSERT_TRUE(generator.waitForFinished(30000));
    // Any non-zero exit code counts as failing.
    EXPECT_NE(generator.exitCode(), 0);
}

}  // namespace
}  // namespace corridane::test
