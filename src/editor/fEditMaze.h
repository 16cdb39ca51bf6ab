// The maze editor's state and event handlers: map view, mini-map, tile palette, painting and commands.
#pragma once

#include "editor/EditorDialogs.h"
#include "editor/EditorHistory.h"
#include "editor/MapCheck.h"
#include "editor/MapSolution.h"
#include "game/SpriteSheets.h"
#include "maze/modGame.h"
#include "maze/modMap.h"
#include "platform/Dialogs.h"
#include "platform/Surface.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace corridane {

// Mouse buttons as the handlers receive them; a move passes the sum of the buttons held.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
// The modifier state as the handlers receive it: the sum of the modifiers held.
enum ShiftState : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// A grid position of the map view: column and row, which may lie off the board.
struct MapCell {
    int column;
    int row;
    bool operator==(const MapCell&) const = default;
};

// The viewport rectangle on the mini-map, in mini-map pixels.
struct MiniMapOutline {
    int left;
    int top;
    int width;
    int height;
};

// The editor window's logic. It draws into its own surfaces and keeps the state of its controls (caption,
// swatch, scroll bars, tile cursor, item list, Item Mode); a window shows that state after each handler.
// It works on the shared grid of game and owns its own maze header.
class fEditMaze {
public:
    static constexpr int CellSize = 25;
    static constexpr int MapOuterWidth = 618;  // picMap with its 2-pixel border
    static constexpr int MapOuterHeight = 370;
    static constexpr int MiniMapOuterWidth = 100;
    static constexpr int MiniMapOuterHeight = 60;
    static constexpr int Border = 2;                             // the sunken border of picMap, picMiniMap and picFrame
    static constexpr int GridEnd = 5000;                         // pixel where the grid's last cell begins
    static constexpr int HScroll1Max = GridEnd - MapOuterWidth;  // 4382
    static constexpr int VScroll1Max = GridEnd - MapOuterHeight;  // 4630
    static constexpr int SmallChange = 25;                        // every scroll bar's arrow step
    static constexpr int LargeChange = 100;                       // every scroll bar's trough step
    static constexpr int TileWindowWidth = 125;                   // picFrame, the window onto the tile strip
    static constexpr int WheelNotch = 120;                        // a wheel's turn by one notch, in eighths of a degree
    static constexpr std::int32_t WindowColor = 0xFFFFFF;         // the mini-map's back colour before its first refresh
    static constexpr int ItemCount = 10;
    // The item list's entries; entry i places the code 1000 * i + 1000.
    static constexpr std::array<const char*, ItemCount> ItemNames = {
        "Blue Door", "Blue Key",    "Red Door",   "Red Key",      "Green Door",
        "Green Key", "Yellow Door", "Yellow Key", "Moveable Box", "Explosive"};

    // Keeps copies of sheets (the editor draws from its own copies); game, dialogs, editorDialogs and
    // history must outlive the editor. history may outlive it too and be handed to a later editor, which
    // then goes on with its steps. Nothing is drawn or read until Form_Load.
    fEditMaze(modGame& game, const SpriteSheets& sheets, Dialogs& dialogs, EditorDialogs& editorDialogs,
              EditorHistory& history);

    // Opening steps: a fresh header, tile 0, scroll bars at 0 with their maxima, level 1 read into the
    // grid and the header, swatch from the header, caption "Maze Editor [Level1]", the map drawn, item 0
    // and Item Mode off. The first opening over a history starts it afresh, from the map that the last run
    // kept (KeptEditorMap) when there is one, and then as a later opening does; a later one makes what the
    // opening changed since the last closing (level 1 read, the caption) one more undoable step.
    void Form_Load();
    // Closing steps: whatever is under way becomes a step of the history, which is kept; the header is
    // replaced by a fresh one. Showing the game window is the caller's part.
    void Form_Unload();
    // Ends the step under way: whatever changed since the last one becomes one step of the history, whose
    // state came from source (an edit unless a level was just read), as when the program is about to end
    // with the editor open. Between Form_Unload and the next Form_Load it does nothing: the fresh header and
    // whatever the game puts into the grid then are no part of the map.
    void EndStep(EditorHistory::Source source = EditorHistory::Source::Edit);

    // F6: a check of the map, entrance, exit and floor colour as they stand now, named as the caption names
    // the level ("Level1" for "Maze Editor [Level1]"); the caller runs it.
    std::unique_ptr<MapCheck> NewMapCheck() const;
    // The level check's "Show": centres the map view on cell, within the scroll bars' ranges, and redraws
    // when the origin changed.
    void ShowCell(MapCell cell);
    // A test play of played (the map as it stood, started from its entrance) has ended after run, the
    // letters of its kept steps: when run wins played, it becomes the map's solution, which Save Custom
    // writes beside the map while the map saved is played. A run that does not win changes nothing.
    void KeepTestPlayRun(const LevelData& played, std::string run);
    // The solution kept from the last won test play, if any.
    const std::optional<MapSolution>& Solution() const { return solution_; }
    // The name the caption gives the map: the text between its brackets, or the whole caption.
    std::string MapName() const;
    // Why test play cannot start with the figure on cell (off the board, or on a blocking cell), for a
    // message box that calls the cell start ("the entrance"); nothing when it can.
    std::optional<std::string> WhyTestPlayCannotStartAt(MapCell cell, const std::string& start = "the entrance") const;
    // Shift+F5: the cell under point (x, y) of the map view's drawing area, where test play starts; or, for a
    // message box, why it cannot: the point lies outside the drawing area, or the cell is off the board or blocks.
    std::variant<MapCell, std::string> TestPlayStartAt(int x, int y) const;

    // Redraws the whole map view from the grid and the header, moves the viewport outline and presents.
    void RenderMap();
    // Redraws the mini-map's dots from the grid and presents; the viewport outline is not part of it.
    void RefreshMiniMap();
    // The one-second timer tick: refreshes the mini-map.
    void tmrUpdate_Timer();

    // Scroll bar changes. HScroll1 and VScroll1 set the view origin and redraw; HScroll2 scrolls the tile
    // strip. Values outside a bar's range are taken to its nearest end.
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);
    void HScroll2_Change(int value);

    // A press of button over the map view at (x, y) of its drawing area; shift is the modifier state
    // (Shift, Ctrl, Alt: any non-zero value counts). Paints, erases, places an item, the entrance or the
    // exit, then redraws; a write to a cell off the board changes nothing and does not redraw.
    void picMap_MouseDown(int button, int shift, int x, int y);
    // A pointer move over the map view (or anywhere while a button pressed over it is held) with the
    // buttons held. Outside Item Mode paints, erases or carries the entrance or exit, then redraws;
    // in Item Mode does nothing at all. A move that paints or erases after a press or move that did
    // treats every cell on the straight line between the two positions as if the pointer had been
    // reported over each, so a fast stroke leaves no gap.
    void picMap_MouseMove(int buttons, int shift, int x, int y);
    // The release of a button pressed over the map view: the stroke it began becomes one undo step.
    void picMap_MouseUp();
    // A turn of the mouse wheel over the map view by deltaX and deltaY eighths of a degree (WheelNotch a
    // notch; positive turns away from the user or to the left) with the modifier state shift. Scrolls the
    // view by the scroll bars' arrow step per notch, vertically, or horizontally for a horizontal turn or
    // with Shift held; parts of a notch add up. Redraws when the origin changed.
    void picMap_MouseWheel(int deltaX, int deltaY, int shift);
    // A press of button on the mini-map at (x, y) of its drawing area: the left button centres the map
    // view on that point, within the scroll bars' ranges, and redraws when the origin changed.
    void picMiniMap_MouseDown(int button, int x, int y);
    // A pointer move over the mini-map while a button pressed on it is held: with the left button alone,
    // keeps the map view centred under the pointer as a press does.
    void picMiniMap_MouseMove(int buttons, int x, int y);
    // A press on the tile strip at x of the strip's own pixels: selects the tile nearest to it.
    void picTileset_MouseDown(int x);

    void list1_Click(int index);  // selects an item; an index outside the list is ignored
    void Check1_Click(bool on);   // Item Mode on or off

    void Image1_Click();        // the floor colour dialog
    void mnuClear_Click();      // every cell to floor
    void mnuLoad_Click();       // load a numbered level
    void mnuSave_Click();       // save as a numbered level
    void mmLoadCustom_Click();  // load a level file chosen in the file-open dialog
    // Save to a level file chosen in the file-save dialog; when the map saved is the one a test play won,
    // NAME.solution beside NAME.mze holds the run that won it.
    void mmSaveCustom_Click();

    // Undo and redo of the steps of the history: a stroke over the map view (press to release), a floor
    // colour, Clear, Load, Load Custom and every opening after the first are one step each. Each puts back
    // the grid, the markers and the floor colour (with the swatch), and the caption that went with a Load
    // or an opening, and redraws the map view and the mini-map; with no step to take back or make again
    // nothing happens. Saving leaves the steps alone.
    void Undo();
    void Redo();

    // The cell whose square contains pixel (x, y) of the map view's drawing area, for the current origin.
    MapCell CellAt(int x, int y) const;

    // The surfaces of picMap (its drawing area), picMiniMap (its drawing area) and the tile strip.
    Surface& picMap() { return picMap_; }
    Surface& picMiniMap() { return picMiniMap_; }
    const Surface& picTileset() const { return sheets_.picTileset; }
    // The editor's own copies of the sprite sheets.
    const SpriteSheets& Sheets() const { return sheets_; }
    // The mini-map as it shows on screen: its picture with the viewport outline's pixels inverted.
    Surface MiniMapShown() const;
    MiniMapOutline Outline() const { return outline_; }

    const modMap& Header() const { return header_; }
    const std::string& Caption() const { return caption_; }
    // hook runs with the new caption at once whenever a handler changes it, also before a dialog that
    // follows in the same handler.
    void SetCaptionHook(std::function<void(const std::string&)> hook) { captionHook_ = std::move(hook); }
    std::int32_t SwatchColor() const { return swatchColor_; }
    int TileCursorX() const { return tileCursorX_; }
    int SelectedItem() const { return selectedItem_; }
    bool ItemMode() const { return itemMode_; }
    int HScroll1Value() const { return header_.MapX; }
    int VScroll1Value() const { return header_.MapY; }
    int HScroll2Value() const { return hScroll2Value_; }
    int HScroll2Max() const { return hScroll2Max_; }

private:
    std::int16_t SelectedItemCode() const;
    // A point of the board in pixels: a point of the map view's drawing area plus the view origin.
    struct BoardPoint {
        int x;
        int y;
    };
    // Each returns false, changing nothing, when the cell is off the board.
    bool PaintCell(MapCell cell, std::int16_t code);
    // Paints code on every cell that the straight way from the stroke's last point to point (x, y) of the
    // drawing area passes over, pixel by pixel, but the cell of the last point, which its own event painted;
    // the point becomes the stroke's last. Returns whether a cell of the board was written.
    bool PaintStrokeTo(int x, int y, std::int16_t code);
    static MapCell CellOfBoardPoint(BoardPoint point);
    bool PlaceEntrance(MapCell cell);
    bool PlaceExit(MapCell cell);
    // Starts the history from the map that the last run kept, when it kept one.
    void StartFromKeptMap();
    // Where the map of a level read with the result failed (0 when whole) came from.
    static EditorHistory::Source LoadSource(std::int16_t failed);
    // Shows the grid, the header and caption as a step of the history left them.
    void ShowRestoredStep(std::string caption);
    // Sets the view origin, each value taken into its scroll bar's range, and redraws when it changed.
    void MoveOrigin(int mapX, int mapY);
    // Centres the map view on point (x, y) of the mini-map's drawing area.
    void CentreOnMiniMapPoint(int x, int y);
    void DrawCells();
    void DrawMarkers();
    void MoveOutline();
    void ShowFloorColor();
    void SetLevelCaption(std::int16_t level);
    static std::string LevelCaption(std::int16_t level);
    void SetCaption(std::string caption);
    // Asks for a level number under title; nothing when the answer is not a 16-bit number.
    std::optional<std::int16_t> AskLevelNumber(const std::string& title);
    void ReportSaveFailure(const std::string& path);
    std::filesystem::path CustomFolder() const;

    modGame& game_;
    SpriteSheets sheets_;
    Dialogs& dialogs_;
    EditorDialogs& editorDialogs_;
    modMap header_;
    Surface picMap_{MapOuterWidth - 2 * Border, MapOuterHeight - 2 * Border, 0xFFFFFF};
    Surface picMiniMap_{MiniMapOuterWidth - 2 * Border, MiniMapOuterHeight - 2 * Border, WindowColor};
    MiniMapOutline outline_{};
    std::string caption_;
    std::function<void(const std::string&)> captionHook_;
    std::int32_t swatchColor_ = 0;
    int tileCursorX_ = 0;
    int selectedItem_ = 0;
    bool itemMode_ = false;
    bool open_ = false;  // between Form_Load and Form_Unload
    int hScroll2Value_ = 0;
    int hScroll2Max_ = 0;
    EditorHistory& history_;
    // What the wheel has turned on each axis, in eighths of a degree times the arrow step, short of a pixel.
    int wheelRestX_ = 0;
    int wheelRestY_ = 0;
    // The run that last won the map in test play, with the map it won.
    std::optional<MapSolution> solution_;
    // Where the last press or move of the stroke under way painted or erased; nothing between strokes.
    std::optional<BoardPoint> strokePoint_;
};

}  // namespace corridane
