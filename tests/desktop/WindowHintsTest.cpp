// The hints the program's windows hand to an X window manager, read back from the X server: which buttons
// and decorations the game window, the editor window and the about box ask for, and whom the about box
// belongs to.
#include "GameWindowServices.h"
#include "app/WindowDecorations.h"
#include "app/editor/EditorWindow.h"
#include "app/fAbout.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace corridane {
namespace {

using WD = WindowDecorations;

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The 32-bit words of a window's property, empty when it is not set.
std::vector<std::uint32_t> Property(const QWidget& window, const char* name)
{
    xcb_connection_t* connection = Connection();
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (atom == nullptr) return {};
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                               nullptr);
    std::free(atom);
    std::vector<std::uint32_t> words;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        words.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return words;
}

// The Motif hints as the window manager finds them once window is shown.
std::vector<std::uint32_t> MotifHints(const QWidget& window)
{
    std::vector<std::uint32_t> hints = Property(window, WD::MotifHintsName);
    hints.resize(WD::MotifFieldCount);
    return hints;
}

class WindowHintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
        ASSERT_TRUE(services.Prepare());
        window = services.OpenWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    GameWindowServices services;
    std::unique_ptr<GameWindow> window;
};

TEST_F(WindowHintsTest, GameAndEditorWindowsOfferMinimiseAndCloseButNeverMaximise)
{
    auto* editor = services.NewEditor();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));

    for (QWidget* shown : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(editor)}) {
        SCOPED_TRACE(shown->objectName().toStdString() + " " + shown->windowTitle().toStdString());
        const std::vector<std::uint32_t> hints = MotifHints(*shown);
        EXPECT_EQ(hints[WD::Flags] & WD::FlagFunctions, WD::FlagFunctions);
        EXPECT_EQ(hints[WD::Functions] & (WD::FunctionMinimize | WD::FunctionClose | WD::FunctionMaximize),
                  WD::FunctionMinimize | WD::FunctionClose);
        EXPECT_EQ(hints[WD::Decorations] & (WD::DecorationTitle | WD::DecorationMinimize | WD::DecorationMaximize),
                  WD::DecorationTitle | WD::DecorationMinimize);

        // WM_NORMAL_HINTS: flags, x, y, width, height, minimum width and height, maximum width and height.
        const std::vector<std::uint32_t> size = Property(*shown, "WM_NORMAL_HINTS");
        ASSERT_GE(size.size(), 9u);
        EXPECT_EQ(size[5], size[7]) << "the window is not fixed in width";
        EXPECT_EQ(size[6], size[8]) << "the window is not fixed in height";
    }
    delete editor;
}

TEST_F(WindowHintsTest, TheAboutBoxAsksForATitleBarAloneAndBelongsToTheGameWindow)
{
    fAbout box(window.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    const std::vector<std::uint32_t> hints = MotifHints(box);
    EXPECT_EQ(hints[WD::Flags], WD::FlagFunctions | WD::FlagDecorations) << "both functions and decorations";
    EXPECT_EQ(hints[WD::Decorations], WD::DecorationBorder | WD::DecorationTitle);
    EXPECT_EQ(hints[WD::Functions], WD::FunctionMove) << "no close, minimise, maximise or resize";
    EXPECT_EQ(Property(box, "WM_TRANSIENT_FOR"),
              std::vector<std::uint32_t>{static_cast<std::uint32_t>(window->winId())});
}

}  // namespace
}  // namespace corridane
