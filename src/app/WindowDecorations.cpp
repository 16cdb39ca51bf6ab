// Motif hints written straight to the X server for a window that Qt cannot describe fully.
#include "app/WindowDecorations.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace corridane {

void WindowDecorations::StateTitleOnly(QWidget& window)
{
    // The offscreen platform answers as an X11 application too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || window.windowHandle() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr) return;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(MotifHintsName)), MotifHintsName),
        nullptr);
    if (atom == nullptr) return;
    std::array<std::uint32_t, MotifFieldCount> hints{};
    hints[Flags] = FlagFunctions | FlagDecorations;
    hints[Functions] = FunctionMove;
    hints[Decorations] = DecorationBorder | DecorationTitle;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                        atom->atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
    std::free(atom);
}

}  // namespace corridane
