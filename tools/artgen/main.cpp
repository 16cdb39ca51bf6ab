// corridane-artgen: writes every sprite sheet, HUD picture, the title picture and the icons into a folder.
// Usage: corridane-artgen <assets folder> [<contact sheet file>]
#include "ArtSet.h"

#include <QDir>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: corridane-artgen <assets folder> [<contact sheet file>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "corridane-artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    const corridane::ArtSet art;
    QString failed = art.WriteAssets(folder);
    if (failed.isEmpty() && argc == 3) failed = art.WriteContactSheet(QString::fromLocal8Bit(argv[2]));
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "corridane-artgen: cannot write %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
