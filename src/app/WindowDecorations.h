// What the window manager is asked to draw around the program's windows and let the player do with them.
#pragma once

#include <QWidget>

namespace corridane {

// The game and editor windows have a fixed size, a title bar, minimise and close but no maximise. The about
// box has a title bar and a border alone. Qt hands these wishes to X window managers as Motif hints; for a
// title bar without buttons it sets only the hints' functions, which some window managers pass over, so
// the about box also states its decorations itself.
class WindowDecorations {
public:
    // The flags of a fixed-size top-level window: title, system menu, minimise and close, no maximise.
    static constexpr Qt::WindowFlags FixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                   Qt::WindowCloseButtonHint;

    // The flags of a box with a title bar and no button, system menu or close box.
    static constexpr Qt::WindowFlags TitleOnlyDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    // Tells an X window manager that window, created but not yet mapped, has a border and a title bar and
    // can only be moved. Does nothing on other window systems.
    static void StateTitleOnly(QWidget& window);

    // The Motif hints' fields and bits, as window managers read them from _MOTIF_WM_HINTS.
    static constexpr const char* MotifHintsName = "_MOTIF_WM_HINTS";
    enum MotifField { Flags, Functions, Decorations, MotifFieldCount = 5 };
    static constexpr unsigned FlagFunctions = 1u << 0, FlagDecorations = 1u << 1;
    static constexpr unsigned FunctionResize = 1u << 1, FunctionMove = 1u << 2, FunctionMinimize = 1u << 3,
                              FunctionMaximize = 1u << 4, FunctionClose = 1u << 5;
    static constexpr unsigned DecorationBorder = 1u << 1, DecorationTitle = 1u << 3, DecorationMenu = 1u << 4,
                              DecorationMinimize = 1u << 5, DecorationMaximize = 1u << 6;
};

}  // namespace corridane
