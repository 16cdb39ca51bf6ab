// The maze editor's state and event handlers: map view, mini-map, tile palette, painting and commands.
#include "editor/fEditMaze.h"

#include "editor/KeptEditorMap.h"
#include "editor/MapCellDrawing.h"
#include "platform/NumberParse.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace corridane {

namespace {

constexpr int LastCell = CellGrid::Size - 1;
constexpr std::int16_t FirstLevel = 1;
constexpr std::uint32_t InvertMask = 0xFFFFFFu;
const std::string OopsTitle = "Oops!";
const std::string LevelPrompt = "Level Index: (Must be a number)";
const FileFilter MazeFilter{"Maze *.mze* ", "*.mze*"};

int Nearest(double value)
{
    return static_cast<int>(RoundHalfEven(value));
}

bool ModifierHeld(int shift)
{
    return shift != 0;
}

// Adds a wheel turn of delta eighths of a degree to rest and takes out the whole pixels it makes at the
// scroll bars' arrow step per notch; the fraction of a pixel stays in rest for the next turn.
int WheelPixels(int& rest, int delta)
{
    rest += delta * fEditMaze::SmallChange;
    const int pixels = rest / fEditMaze::WheelNotch;
    rest -= pixels * fEditMaze::WheelNotch;
    return pixels;
}

// The mini-map's pixel column of grid column i (0.5 * i) and pixel row of grid row j (0.3 * j), each to the
// nearest whole number with halves to the even neighbour; worked out on exact fractions once.
struct MiniMapScale {
    std::array<int, CellGrid::Size> x{};
    std::array<int, CellGrid::Size> y{};
    MiniMapScale()
    {
        for (int i = 0; i < CellGrid::Size; ++i) {
            x[i] = Nearest(i / 2.0);
            y[i] = Nearest(3 * i / 10.0);
        }
    }
};

}  // namespace

fEditMaze::fEditMaze(modGame& game, const SpriteSheets& sheets, Dialogs& dialogs, EditorDialogs& editorDialogs,
                     EditorHistory& history)
    : game_(game), sheets_(sheets), dialogs_(dialogs), editorDialogs_(editorDialogs), header_(game), history_(history)
{
}

void fEditMaze::Form_Load()
{
    // Undoing the first opening of a run brings back the map the last run kept, as undoing a later one does.
    if (!history_.Started()) StartFromKeptMap();
    header_ = modMap(game_);
    tileCursorX_ = 0;
    hScroll2Max_ = Nearest(sheets_.picTileset.Width() - static_cast<double>(TileWindowWidth));
    hScroll2Value_ = 0;
    std::int16_t level = FirstLevel;
    const EditorHistory::Source read = LoadSource(header_.LoadMaze(level));
    ShowFloorColor();
    SetLevelCaption(FirstLevel);
    RenderMap();
    selectedItem_ = 0;
    itemMode_ = false;
    wheelRestX_ = wheelRestY_ = 0;
    // Undoing this step brings back the map as the editor last left it, whatever the game did to the grid.
    open_ = true;
    if (history_.Started()) EndStep(read);
    else history_.Reset(game_.Maze, header_.Header, caption_, read);
}

void fEditMaze::StartFromKeptMap()
{
    const auto kept = KeptEditorMap::Read(game_.Files);
    if (!kept) return;
    const std::string caption = kept->Caption.empty() ? LevelCaption(FirstLevel) : kept->Caption;
    history_.Reset(kept->Level.Cells, kept->Level.Header, caption, EditorHistory::Source::Kept);
}

void fEditMaze::Form_Unload()
{
    EndStep();
    open_ = false;
    header_ = modMap(game_);
}

void fEditMaze::RenderMap()
{
    picMap_.SetBackColorKeepingPixels(swatchColor_);  // DrawCells clears what its cells leave
    MoveOutline();
    DrawCells();
    DrawMarkers();
    picMap_.Present();
}

void fEditMaze::DrawCells()
{
    const int outerWidth = picMap_.Width() + 2 * Border;
    const int outerHeight = picMap_.Height() + 2 * Border;
    // The first column and row are rounded down, so a cell cut by the left or top edge is drawn too and
    // every pixel shows the cell that a press there paints.
    const int firstColumn = header_.MapX / CellSize;
    const int lastColumn = std::min(firstColumn + Nearest(outerWidth / static_cast<double>(CellSize)), LastCell);
    const int firstRow = header_.MapY / CellSize;
    const int lastRow = std::min(firstRow + Nearest(outerHeight / static_cast<double>(CellSize)), LastCell);
    ClearAndDrawMapCells(picMap_, sheets_, game_.Maze,
                         {firstColumn, lastColumn, firstRow, lastRow, header_.MapX, header_.MapY});
}

void fEditMaze::DrawMarkers()
{
    const LevelHeader& stored = header_.Header;
    DrawEntranceMarker(picMap_, sheets_, CellSize * stored.EntranceX - header_.MapX,
                       CellSize * stored.EntranceY - header_.MapY);
    DrawExitMarker(picMap_, sheets_, CellSize * stored.ExitX - header_.MapX, CellSize * stored.ExitY - header_.MapY);
}

// The outline's left, top, width and height are 0.5 and 0.3 mini-map pixels per cell of the origin and of
// the map view's outer size, each placed on the nearest pixel.
void fEditMaze::MoveOutline()
{
    const int outerWidth = picMap_.Width() + 2 * Border;
    const int outerHeight = picMap_.Height() + 2 * Border;
    outline_ = {Nearest(header_.MapX / 50.0), Nearest(3.0 * header_.MapY / 250.0), Nearest(outerWidth / 50.0),
                Nearest(3.0 * outerHeight / 250.0)};
}

void fEditMaze::RefreshMiniMap()
{
    static const MiniMapScale scale;
    picMiniMap_.SetBackColor(swatchColor_);
    const auto dot = static_cast<std::int32_t>(RoundHalfEven(header_.Header.lgMazeColor / 2.0));
    const auto& cells = game_.Maze.Cells();
    for (int i = 0; i < CellGrid::Size; ++i) {
        const std::int16_t* column = &cells[static_cast<std::size_t>(i) * CellGrid::Size];
        for (int j = 0; j < CellGrid::Size; ++j) {
            if (column[j] >= 0) picMiniMap_.SetPixel(scale.x[i], scale.y[j], dot);
        }
    }
    picMiniMap_.Present();
}

Surface fEditMaze::MiniMapShown() const
{
    Surface shown = picMiniMap_;
    shown.SetPresentHook(nullptr);
    const auto invert = [&shown](int x, int y) {
        if (x >= 0 && x < shown.Width() && y >= 0 && y < shown.Height())
            shown.Bits()[y * shown.Width() + x] ^= InvertMask;
    };
    const int right = outline_.left + outline_.width - 1;
    const int bottom = outline_.top + outline_.height - 1;
    for (int x = outline_.left; x <= right; ++x) {
        invert(x, outline_.top);
        if (bottom != outline_.top) invert(x, bottom);
    }
    for (int y = outline_.top + 1; y < bottom; ++y) {
        invert(outline_.left, y);
        if (right != outline_.left) invert(right, y);
    }
    return shown;
}

void fEditMaze::tmrUpdate_Timer()
{
    RefreshMiniMap();
}

void fEditMaze::HScroll1_Change(int value)
{
    header_.MapX = static_cast<std::int16_t>(std::clamp(value, 0, HScroll1Max));
    RenderMap();
}

void fEditMaze::VScroll1_Change(int value)
{
    header_.MapY = static_cast<std::int16_t>(std::clamp(value, 0, VScroll1Max));
    RenderMap();
}

void fEditMaze::HScroll2_Change(int value)
{
    hScroll2Value_ = std::clamp(value, 0, std::max(hScroll2Max_, 0));
}

MapCell fEditMaze::CellAt(int x, int y) const
{
    return CellOfBoardPoint({x + header_.MapX, y + header_.MapY});
}

void fEditMaze::picMap_MouseDown(int button, int shift, int x, int y)
{
    const MapCell cell = CellAt(x, y);
    bool done = true;
    strokePoint_.reset();
    if (button == LeftButton) {
        if (itemMode_) done = PaintCell(cell, SelectedItemCode());
        else if (ModifierHeld(shift)) done = PlaceEntrance(cell);
        else done = PaintStrokeTo(x, y, static_cast<std::int16_t>(tileCursorX_));
    } else if (button == RightButton) {
        if (itemMode_ || !ModifierHeld(shift)) done = PaintStrokeTo(x, y, CellCode::Floor);
        else done = PlaceExit(cell);
    }
    if (done) RenderMap();
}

void fEditMaze::picMap_MouseMove(int buttons, int shift, int x, int y)
{
    if (itemMode_) return;
    const MapCell cell = CellAt(x, y);
    const bool painting = (buttons == LeftButton || buttons == RightButton) && !ModifierHeld(shift);
    if (!painting) strokePoint_.reset();
    bool done = true;
    if (buttons == LeftButton) {
        done = ModifierHeld(shift) ? PlaceEntrance(cell) : PaintStrokeTo(x, y, static_cast<std::int16_t>(tileCursorX_));
    } else if (buttons == RightButton) {
        done = ModifierHeld(shift) ? PlaceExit(cell) : PaintStrokeTo(x, y, CellCode::Floor);
    }
    if (done) RenderMap();
}

void fEditMaze::picMap_MouseUp()
{
    strokePoint_.reset();
    EndStep();
}

void fEditMaze::picMap_MouseWheel(int deltaX, int deltaY, int shift)
{
    if ((shift & ShiftMask) != 0) {
        deltaX += deltaY;
        deltaY = 0;
    }
    // A turn away from the user or to the left brings the top or the left of the board into view.
    MoveOrigin(header_.MapX - WheelPixels(wheelRestX_, deltaX), header_.MapY - WheelPixels(wheelRestY_, deltaY));
}

void fEditMaze::picMiniMap_MouseDown(int button, int x, int y)
{
    if (button == LeftButton) CentreOnMiniMapPoint(x, y);
}

void fEditMaze::picMiniMap_MouseMove(int buttons, int x, int y)
{
    if (buttons == LeftButton) CentreOnMiniMapPoint(x, y);
}

// The mini-map shows 0.5 pixel per column and 0.3 per row, so the middle of its pixel (x, y) is the
// board's pixel (25 * (2x + 1), 25 * (10y + 5) / 3); that point goes to the middle of the drawing area.
void fEditMaze::CentreOnMiniMapPoint(int x, int y)
{
    MoveOrigin(CellSize * (2 * x + 1) - picMap_.Width() / 2,
               Nearest(CellSize * (10 * y + 5) / 3.0 - picMap_.Height() / 2.0));
}

void fEditMaze::ShowCell(MapCell cell)
{
    MoveOrigin(CellSize * cell.column + CellSize / 2 - picMap_.Width() / 2,
               CellSize * cell.row + CellSize / 2 - picMap_.Height() / 2);
}

void fEditMaze::KeepTestPlayRun(const LevelData& played, std::string run)
{
    if (auto won = MapSolution::IfWins(played, std::move(run))) solution_ = std::move(won);
}

void fEditMaze::MoveOrigin(int mapX, int mapY)
{
    const auto x = static_cast<std::int16_t>(std::clamp(mapX, 0, HScroll1Max));
    const auto y = static_cast<std::int16_t>(std::clamp(mapY, 0, VScroll1Max));
    if (x == header_.MapX && y == header_.MapY) return;
    header_.MapX = x;
    header_.MapY = y;
    RenderMap();
}

void fEditMaze::picTileset_MouseDown(int x)
{
    // 25 * ((x - 12.5) / 25 to the nearest whole number), the fraction kept exact.
    tileCursorX_ = CellSize * Nearest((2 * x - CellSize) / 50.0);
}

void fEditMaze::list1_Click(int index)
{
    if (index >= 0 && index < ItemCount) selectedItem_ = index;
}

void fEditMaze::Check1_Click(bool on)
{
    itemMode_ = on;
}

std::int16_t fEditMaze::SelectedItemCode() const
{
    return static_cast<std::int16_t>(1000 * selectedItem_ + 1000);
}

bool fEditMaze::PaintCell(MapCell cell, std::int16_t code)
{
    return game_.Maze.Set(cell.column, cell.row, code);
}

bool fEditMaze::PaintStrokeTo(int x, int y, std::int16_t code)
{
    const BoardPoint to{x + header_.MapX, y + header_.MapY};
    const BoardPoint from = strokePoint_.value_or(to);
    strokePoint_ = to;
    const MapCell last = CellOfBoardPoint(to);
    // The pixels of the way, each taken to the nearest whole pixel; a straight way enters each cell once.
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int pixels = std::max(std::abs(dx), std::abs(dy));
    MapCell previous = CellOfBoardPoint(from);
    bool written = false;
    for (int i = 1; i < pixels; ++i) {
        const MapCell cell =
            CellOfBoardPoint({from.x + static_cast<int>(std::lround(static_cast<double>(dx) * i / pixels)),
                              from.y + static_cast<int>(std::lround(static_cast<double>(dy) * i / pixels))});
        if (cell == previous || cell == last) continue;
        written = PaintCell(cell, code) || written;
        previous = cell;
    }
    return PaintCell(last, code) || written;
}

MapCell fEditMaze::CellOfBoardPoint(BoardPoint point)
{
    // (x - 12.5) / 25 + MapX / 25 as one exact fraction, so a value halfway between two cells is exact.
    return {Nearest((2 * point.x - CellSize) / 50.0), Nearest((2 * point.y - CellSize) / 50.0)};
}

// The entrance and the exit stay on the board: the game starts the player on the entrance.
bool fEditMaze::PlaceEntrance(MapCell cell)
{
    if (!CellGrid::OnBoard(cell.column, cell.row)) return false;
    header_.Header.EntranceX = static_cast<std::int16_t>(cell.column);
    header_.Header.EntranceY = static_cast<std::int16_t>(cell.row);
    return true;
}

bool fEditMaze::PlaceExit(MapCell cell)
{
    if (!CellGrid::OnBoard(cell.column, cell.row)) return false;
    header_.Header.ExitX = static_cast<std::int16_t>(cell.column);
    header_.Header.ExitY = static_cast<std::int16_t>(cell.row);
    return true;
}

void fEditMaze::Image1_Click()
{
    swatchColor_ = editorDialogs_.ChooseColor(swatchColor_);
    header_.Header.lgMazeColor = swatchColor_;
    RenderMap();
    EndStep();
}

void fEditMaze::mnuClear_Click()
{
    game_.Maze.Fill(CellCode::Floor);
    RenderMap();
    EndStep();
}

void fEditMaze::mnuLoad_Click()
{
    const auto level = AskLevelNumber("Load Maze");
    if (!level) return;
    std::int16_t n = *level;
    const std::int16_t failed = header_.LoadMaze(n);
    if (failed != 0) dialogs_.ShowInformation("Cannot find level " + std::to_string(n) + ".", OopsTitle);
    SetLevelCaption(n);
    ShowFloorColor();
    RenderMap();
    EndStep(LoadSource(failed));
}

void fEditMaze::mnuSave_Click()
{
    const auto level = AskLevelNumber("Save Maze");
    if (!level) return;
    std::int16_t n = *level;
    SetLevelCaption(n);
    history_.Retitle(caption_);
    if (!editorDialogs_.AskYesNo("Are you sure that you want to save level" + std::to_string(n) + "?", "Corridane"))
        return;
    if (header_.SaveMaze(n) != 0) ReportSaveFailure(header_.LevelSavePath(n).string());
    else history_.MarkSaved();
}

void fEditMaze::mmLoadCustom_Click()
{
    std::string path = dialogs_.OpenFile("Load Custom Level...", MazeFilter, CustomFolder());
    if (path.empty()) return;
    const std::int16_t failed = header_.LoadCustomMaze(path);
    if (failed != 0) dialogs_.ShowInformation("Cannot find " + path + ".", OopsTitle);
    ShowFloorColor();
    RenderMap();
    EndStep(LoadSource(failed));
}

void fEditMaze::Undo()
{
    std::string caption = caption_;
    if (history_.Undo(game_.Maze, header_.Header, caption)) ShowRestoredStep(caption);
}

void fEditMaze::Redo()
{
    std::string caption = caption_;
    if (history_.Redo(game_.Maze, header_.Header, caption)) ShowRestoredStep(caption);
}

void fEditMaze::EndStep(EditorHistory::Source source)
{
    if (open_) history_.Record(game_.Maze, header_.Header, caption_, source);
}

EditorHistory::Source fEditMaze::LoadSource(std::int16_t failed)
{
    // A read that stopped part way leaves a grid that no file holds.
    return failed == 0 ? EditorHistory::Source::File : EditorHistory::Source::Edit;
}

std::unique_ptr<MapCheck> fEditMaze::NewMapCheck() const
{
    return std::make_unique<MapCheck>(game_.Maze, header_.Header, MapName());
}

std::string fEditMaze::MapName() const
{
    const std::size_t open = caption_.rfind('[');
    const std::size_t close = caption_.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return caption_;
    return caption_.substr(open + 1, close - open - 1);
}

std::optional<std::string> fEditMaze::WhyTestPlayCannotStartAt(MapCell cell, const std::string& start) const
{
    const std::string named =
        "Test play cannot start: " + start + " (" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
    const auto code = game_.Maze.At(cell.column, cell.row);
    if (!code) return named + " is off the board.";
    if (*code >= 0) return named + " is on a blocking cell.";
    return std::nullopt;
}

std::variant<MapCell, std::string> fEditMaze::TestPlayStartAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= picMap_.Width() || y >= picMap_.Height())
        return std::string("Test play cannot start: the pointer is not over the map.");
    const MapCell cell = CellAt(x, y);
    if (std::optional<std::string> why = WhyTestPlayCannotStartAt(cell, "the start under the pointer"))
        return std::move(*why);
    return cell;
}

void fEditMaze::ShowRestoredStep(std::string caption)
{
    if (caption != caption_) SetCaption(std::move(caption));
    ShowFloorColor();
    RenderMap();
    RefreshMiniMap();
}

void fEditMaze::mmSaveCustom_Click()
{
    // The name box starts empty: a suggested ".mze" alone would name a hidden file.
    std::string path = editorDialogs_.SaveFile("Save Custom Level...", MazeFilter, game_.Files.CustomSaveFolder(), "");
    if (path.empty()) return;
    // SaveCustomMaze adds ".mze" to path when it lacks it, so the message names the file really tried.
    if (header_.SaveCustomMaze(path) != 0) {
        ReportSaveFailure(path);
        return;
    }
    history_.MarkSaved();
    // The map's proof travels with it, for the level tool's pack build.
    if (solution_ && solution_->IsFor(game_.Maze, header_.Header) && !solution_->WriteBeside(path))
        ReportSaveFailure(MapSolution::PathBeside(path).string());
}

void fEditMaze::ShowFloorColor()
{
    swatchColor_ = header_.Header.lgMazeColor;
}

void fEditMaze::SetLevelCaption(std::int16_t level)
{
    SetCaption(LevelCaption(level));
}

std::string fEditMaze::LevelCaption(std::int16_t level)
{
    return "Maze Editor [Level" + std::to_string(level) + "]";
}

void fEditMaze::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    if (captionHook_) captionHook_(caption_);
}

std::optional<std::int16_t> fEditMaze::AskLevelNumber(const std::string& title)
{
    return ParseInt16(dialogs_.InputBox(LevelPrompt, title, "1"));
}

void fEditMaze::ReportSaveFailure(const std::string& path)
{
    dialogs_.ShowInformation("Cannot save " + path + ".", OopsTitle);
}

std::filesystem::path fEditMaze::CustomFolder() const
{
    return game_.Files.CustomFolder();
}

}  // namespace corridane
