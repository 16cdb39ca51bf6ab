// Draws the 23 wall tiles. Every pattern is laid out on a wrapping canvas, so a wall of equal tiles
// shows no seam; the light falls from the top left like on the doors and items.
#include "TilesetArt.h"

#include "Colour.h"
#include "Rng.h"
#include "TileCanvas.h"
#include "WrapNoise.h"

#include <cmath>
#include <functional>
#include <vector>

namespace corridane {

namespace {

using colour::Mix;
using colour::Offset;
using colour::Rgb;
using colour::Shade;

// One course of blocks: its height, the widths of its blocks (adding up to 25) and where the first starts.
struct Course {
    int height;
    std::vector<int> widths;
    int offset;
};

struct BlockStyle {
    QRgb face;             // the average colour of a block
    QRgb mortar;           // the joints between blocks
    double jitter = 0.08;  // how much one block's colour differs from the next
    double grain = 0.10;   // fine noise across each face
    double bevel = 0.22;   // light top-left and dark bottom-right rim of each block
    double chips = 0.0;    // chance per rim pixel of a chipped, mortar-coloured corner
    double speckle = 0.0;  // chance per pixel of a light or dark fleck
    double stains = 0.0;   // strength of broad light and dark patches across the wall (weathering)
};

// Standard brick courses: four rows, half-brick bond.
std::vector<Course> BrickCourses()
{
    return {{6, {12, 13}, 0}, {6, {13, 12}, 6}, {6, {12, 13}, 0}, {7, {13, 12}, 6}};
}

std::vector<WrapNoise> NoiseLayers(Rng& rng, std::initializer_list<int> cells)
{
    std::vector<WrapNoise> layers;
    for (int c : cells) layers.emplace_back(rng, c);
    return layers;
}

void DrawBlocks(TileCanvas& tile, const std::vector<Course>& courses, const BlockStyle& style, Rng& rng)
{
    const auto noise = NoiseLayers(rng, {5, 12, 25});
    const auto patches = NoiseLayers(rng, {3, 6});
    int top = 0;
    for (const Course& course : courses) {
        int left = course.offset;
        for (int width : course.widths) {
            const QRgb face = Offset(style.face, (rng.Unit() - 0.5) * 2.0 * style.jitter * 255.0);
            for (int dy = 0; dy < course.height; ++dy) {
                for (int dx = 0; dx < width; ++dx) {
                    const int x = left + dx, y = top + dy;
                    if (dx == 0 || dy == 0) {
                        tile.Set(x, y, Offset(style.mortar, (rng.Unit() - 0.5) * 16.0));
                        continue;
                    }
                    const bool rimLight = dx == 1 || dy == 1;
                    const bool rimDark = dx == width - 1 || dy == course.height - 1;
                    if ((rimLight || rimDark) && rng.Chance(style.chips)) {
                        tile.Set(x, y, Mix(style.mortar, face, 0.3));
                        continue;
                    }
                    double n = WrapNoise::Octaves(noise, x, y) - 0.5;
                    QRgb c = Offset(face, n * style.grain * 255.0);
                    if (rimDark) c = Shade(c, -style.bevel);
                    else if (rimLight) c = Shade(c, style.bevel);
                    if (rng.Chance(style.speckle)) c = Shade(c, rng.Chance(0.5) ? 0.25 : -0.3);
                    if (style.stains > 0) c = Shade(c, (WrapNoise::Octaves(patches, x, y) - 0.5) * 2.0 * style.stains);
                    tile.Set(x, y, c);
                }
            }
            left += width;
        }
        top += course.height;
    }
}

// A field of colour with soft noise and flecks: granite, speckle and flat stone.
void DrawSpeckle(TileCanvas& tile, QRgb base, double grain, double density, QRgb fleckLight, QRgb fleckDark, Rng& rng)
{
    const auto noise = NoiseLayers(rng, {5, 25});
    for (int y = 0; y < TileCanvas::Size; ++y)
        for (int x = 0; x < TileCanvas::Size; ++x) {
            QRgb c = Offset(base, (WrapNoise::Octaves(noise, x, y) - 0.5) * grain * 255.0);
            if (rng.Chance(density)) c = rng.Chance(0.5) ? Mix(c, fleckLight, 0.7) : Mix(c, fleckDark, 0.7);
            tile.Set(x, y, c);
        }
}

// Distances to the nearest and second nearest of a few seed points, measured around the wrap.
struct CellDistance {
    double nearest, second;
    int seed;
};

CellDistance NearestSeeds(const std::vector<std::pair<double, double>>& seeds, double x, double y)
{
    CellDistance d{1e9, 1e9, 0};
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        double dx = std::fabs(x - seeds[i].first), dy = std::fabs(y - seeds[i].second);
        dx = std::min(dx, TileCanvas::Size - dx);
        dy = std::min(dy, TileCanvas::Size - dy);
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist < d.nearest) {
            d.second = d.nearest;
            d.nearest = dist;
            d.seed = static_cast<int>(i);
        } else if (dist < d.second) {
            d.second = dist;
        }
    }
    return d;
}

std::vector<std::pair<double, double>> Seeds(Rng& rng, int count)
{
    std::vector<std::pair<double, double>> seeds;
    for (int i = 0; i < count; ++i) seeds.emplace_back(rng.Unit() * TileCanvas::Size, rng.Unit() * TileCanvas::Size);
    return seeds;
}

// Rounded stones separated by seams; lit from the top left.
void DrawStones(TileCanvas& tile, QRgb face, QRgb seam, int count, double seamWidth, double relief, Rng& rng)
{
    const auto seeds = Seeds(rng, count);
    std::vector<double> tint;
    for (int i = 0; i < count; ++i) tint.push_back((rng.Unit() - 0.5) * 0.16);
    const auto noise = NoiseLayers(rng, {6, 25});
    for (int y = 0; y < TileCanvas::Size; ++y)
        for (int x = 0; x < TileCanvas::Size; ++x) {
            const CellDistance d = NearestSeeds(seeds, x + 0.5, y + 0.5);
            const double edge = d.second - d.nearest;
            if (edge < seamWidth) {
                tile.Set(x, y, Offset(seam, (rng.Unit() - 0.5) * 12.0));
                continue;
            }
            // Light from the top left: the rim towards the light is bright, the far rim dark.
            const CellDistance above = NearestSeeds(seeds, x - 0.5, y - 0.5);
            const CellDistance below = NearestSeeds(seeds, x + 1.5, y + 1.5);
            double light = 0.0;
            if (above.seed != d.seed || above.second - above.nearest < seamWidth) light += relief;
            if (below.seed != d.seed || below.second - below.nearest < seamWidth) light -= relief * 1.3;
            QRgb c = Offset(face, (WrapNoise::Octaves(noise, x, y) - 0.5) * 40.0);
            c = Shade(c, tint[static_cast<std::size_t>(d.seed)] + light);
            tile.Set(x, y, c);
        }
}

// Upright planks: vertical boards with grain, dark gaps and a staggered end joint in each.
void DrawUprightPlanks(TileCanvas& tile, QRgb wood, Rng& rng)
{
    const int widths[] = {6, 6, 6, 7};
    const auto noise = NoiseLayers(rng, {3, 25});
    int left = 0;
    for (int width : widths) {
        const QRgb face = Offset(wood, (rng.Unit() - 0.5) * 24.0);
        const int joint = rng.Below(TileCanvas::Size);
        const double phase = rng.Unit() * 6.28;
        for (int dx = 0; dx < width; ++dx) {
            for (int y = 0; y < TileCanvas::Size; ++y) {
                const int x = left + dx;
                QRgb c;
                if (dx == 0) {
                    c = Shade(wood, -0.62);
                } else {
                    const double streak = std::sin(dx * 2.1 + phase + WrapNoise::Octaves(noise, x, y) * 3.0);
                    c = Offset(face, streak * 12.0);
                    if (dx == 1) c = Shade(c, 0.16);
                    else if (dx == width - 1) c = Shade(c, -0.22);
                }
                const int fromJoint = ((y - joint) % 25 + 25) % 25;
                if (dx != 0 && fromJoint == 0) c = Shade(wood, -0.55);
                else if (dx != 0 && fromJoint == 1) c = Shade(c, 0.12);
                tile.Set(x, y, c);
            }
        }
        // A nail head on each side of the joint.
        tile.Set(left + width / 2, joint + 2, Shade(wood, -0.5));
        tile.Set(left + width / 2, joint - 2, Shade(wood, -0.5));
        left += width;
    }
}

// Horizontal boards of five rows with staggered ends and nail heads.
void DrawBoards(TileCanvas& tile, QRgb wood, Rng& rng)
{
    const auto noise = NoiseLayers(rng, {2, 25});
    for (int row = 0; row < 5; ++row) {
        const int top = row * 5;
        const int joint = (row * 11 + rng.Below(4)) % 25;
        const QRgb face = Offset(wood, (rng.Unit() - 0.5) * 26.0);
        for (int dy = 0; dy < 5; ++dy)
            for (int x = 0; x < TileCanvas::Size; ++x) {
                const int y = top + dy;
                const int fromJoint = ((x - joint) % 25 + 25) % 25;
                QRgb c;
                if (dy == 0 || fromJoint == 0) {
                    c = Shade(wood, -0.6);
                } else {
                    const double g = std::sin(x * 0.45 + dy * 1.7 + WrapNoise::Octaves(noise, x, y) * 5.0);
                    c = Offset(face, g * 9.0);
                    if (dy == 1 || fromJoint == 1) c = Shade(c, 0.14);
                    else if (dy == 4 || fromJoint == 24) c = Shade(c, -0.2);
                }
                tile.Set(x, y, c);
            }
        tile.Set(joint + 2, top + 2, Shade(wood, -0.55));
        tile.Set(joint - 2, top + 2, Shade(wood, -0.55));
    }
}

// Long horizontal wood grain with a knot.
void DrawWoodGrain(TileCanvas& tile, QRgb wood, Rng& rng)
{
    const auto noise = NoiseLayers(rng, {2, 5});
    const double knotX = rng.Between(5, 19), knotY = rng.Between(5, 19);
    for (int y = 0; y < TileCanvas::Size; ++y)
        for (int x = 0; x < TileCanvas::Size; ++x) {
            double dx = std::fabs(x - knotX), dy = std::fabs(y - knotY);
            dx = std::min(dx, 25 - dx);
            dy = std::min(dy, 25 - dy);
            const double knot = 3.0 / (1.0 + 0.35 * (dx * dx * 0.4 + dy * dy * 1.6));
            const double rings =
                std::sin((y + WrapNoise::Octaves(noise, x, y) * 7.0) * 2.0 * 3.14159 / 5.0 + knot * 3.0);
            QRgb c = Offset(wood, rings * 22.0);
            if (rings > 0.8) c = Shade(c, -0.18);
            tile.Set(x, y, c);
        }
}

// A basket weave: two by two patches of three strands, alternately across and upright.
void DrawWeave(TileCanvas& tile, QRgb reed, Rng& rng)
{
    const int starts[] = {0, 12};
    const int sizes[] = {12, 13};
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px) {
            const bool across = (px + py) % 2 == 0;
            for (int dy = 0; dy < sizes[py]; ++dy)
                for (int dx = 0; dx < sizes[px]; ++dx) {
                    const int along = across ? dx : dy;
                    const int span = across ? sizes[px] : sizes[py];
                    const int side = across ? dy : dx;
                    const int strandWidth = (across ? sizes[py] : sizes[px]) / 3;
                    const int inStrand = std::min(side / strandWidth, 2);
                    const int pos = side - inStrand * strandWidth;
                    const int width = inStrand == 2 ? (across ? sizes[py] : sizes[px]) - 2 * strandWidth : strandWidth;
                    // Each strand is rounded: light along its near edge, dark along its far edge and ends.
                    double t = 0.0;
                    if (pos == 0) t = -0.55;
                    else if (pos == 1) t = 0.18;
                    else if (pos == width - 1) t = -0.28;
                    if (along == 0 || along == span - 1) t = std::min(t, -0.35);
                    const QRgb c = Offset(Shade(reed, t), (rng.Unit() - 0.5) * 14.0 + std::sin(along * 1.3) * 6.0);
                    tile.Set(starts[px] + dx, starts[py] + dy, c);
                }
        }
}

// White marble: soft clouds with thin grey veins.
void DrawMarble(TileCanvas& tile, Rng& rng)
{
    const auto cloud = NoiseLayers(rng, {3, 6, 12});
    const auto vein = NoiseLayers(rng, {2, 4, 8});
    for (int y = 0; y < TileCanvas::Size; ++y)
        for (int x = 0; x < TileCanvas::Size; ++x) {
            // Veins follow the diagonal, bent by the noise; x / 25 and y / 25 step by whole turns across a
            // tile, so the veins continue into the next one.
            const double phase = (WrapNoise::Octaves(vein, x, y) * 1.6 + x / 25.0 + y / 25.0) * 6.2832;
            const double v = std::fabs(std::sin(phase));
            QRgb c = Rgb(238, 238, 234);
            c = Offset(c, (WrapNoise::Octaves(cloud, x, y) - 0.5) * 34.0);
            if (v < 0.16) c = Mix(c, Rgb(116, 118, 134), 0.85 * (1.0 - v / 0.16));
            else if (v < 0.3) c = Mix(c, Rgb(196, 198, 210), 0.5 * (1.0 - (v - 0.16) / 0.14));
            tile.Set(x, y, c);
        }
}

// Bright cyan glass blocks: four panes with a shine in each.
void DrawCyanGlass(TileCanvas& tile, Rng& rng)
{
    const QRgb cyan = Rgb(0, 230, 240);
    const int starts[] = {0, 12};
    const int sizes[] = {12, 13};
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px)
            for (int dy = 0; dy < sizes[py]; ++dy)
                for (int dx = 0; dx < sizes[px]; ++dx) {
                    QRgb c = Offset(cyan, (rng.Unit() - 0.5) * 8.0);
                    if (dx == 0 || dy == 0) c = Rgb(0, 150, 170);
                    else if (dx == 1 || dy == 1) c = Rgb(170, 255, 255);
                    else if (dx == sizes[px] - 1 || dy == sizes[py] - 1) c = Rgb(0, 190, 205);
                    else if (dx + dy >= 4 && dx + dy <= 5) c = Rgb(210, 255, 255);
                    tile.Set(starts[px] + dx, starts[py] + dy, c);
                }
}

TileCanvas MakeTile(int index)
{
    Rng rng(0xC0221DA1ull + static_cast<std::uint64_t>(index) * 7919ull);
    TileCanvas tile;
    switch (index) {
    case 0:  // pale grey stone slabs
        DrawBlocks(tile, {{12, {25}, 3}, {13, {25}, 15}},
                   {.face = Rgb(190, 190, 186),
                    .mortar = Rgb(120, 120, 118),
                    .jitter = 0.04,
                    .grain = 0.12,
                    .bevel = 0.25,
                    .speckle = 0.03},
                   rng);
        break;
    case 1:  // weathered red brick
        DrawBlocks(tile, BrickCourses(),
                   {.face = Rgb(156, 70, 54),
                    .mortar = Rgb(128, 118, 104),
                    .jitter = 0.10,
                    .grain = 0.18,
                    .bevel = 0.16,
                    .chips = 0.14,
                    .speckle = 0.05,
                    .stains = 0.45},
                   rng);
        break;
    case 2:  // red brick
        DrawBlocks(
            tile, BrickCourses(),
            {.face = Rgb(172, 44, 32), .mortar = Rgb(196, 184, 166), .jitter = 0.05, .grain = 0.08, .bevel = 0.2}, rng);
        break;
    case 3:  // dark purple-grey stone blocks
        DrawBlocks(tile, {{8, {12, 13}, 0}, {8, {13, 12}, 5}, {9, {12, 13}, 10}},
                   {.face = Rgb(88, 76, 98),
                    .mortar = Rgb(40, 34, 46),
                    .jitter = 0.05,
                    .grain = 0.12,
                    .bevel = 0.25,
                    .speckle = 0.03},
                   rng);
        break;
    case 4:  // teal brick
        DrawBlocks(tile, BrickCourses(),
                   {.face = Rgb(30, 130, 126), .mortar = Rgb(18, 60, 60), .jitter = 0.05, .grain = 0.08, .bevel = 0.25},
                   rng);
        break;
    case 5:  // sandstone blocks
        DrawBlocks(tile, {{8, {12, 13}, 2}, {8, {13, 12}, 8}, {9, {12, 13}, 14}},
                   {.face = Rgb(214, 180, 120),
                    .mortar = Rgb(150, 118, 72),
                    .jitter = 0.05,
                    .grain = 0.16,
                    .bevel = 0.18,
                    .chips = 0.06,
                    .speckle = 0.05},
                   rng);
        break;
    case 6:  // dark blue speckled granite
        DrawSpeckle(tile, Rgb(34, 44, 92), 0.16, 0.30, Rgb(150, 160, 210), Rgb(8, 10, 28), rng);
        break;
    case 7:  // olive rough brick
        DrawBlocks(tile, BrickCourses(),
                   {.face = Rgb(110, 112, 50),
                    .mortar = Rgb(56, 54, 28),
                    .jitter = 0.08,
                    .grain = 0.30,
                    .bevel = 0.14,
                    .chips = 0.35,
                    .speckle = 0.08},
                   rng);
        break;
    case 8:  // bright cyan
        DrawCyanGlass(tile, rng);
        break;
    case 9:  // grey-brown speckled stone
        DrawSpeckle(tile, Rgb(128, 114, 98), 0.22, 0.28, Rgb(196, 186, 170), Rgb(60, 50, 42), rng);
        break;
    case 10:  // very dark brown rock
        DrawStones(tile, Rgb(62, 44, 30), Rgb(16, 10, 6), 7, 0.9, 0.28, rng);
        break;
    case 11:  // white marble
        DrawMarble(tile, rng);
        break;
    case 12:  // dark green speckle
        DrawSpeckle(tile, Rgb(24, 72, 30), 0.18, 0.35, Rgb(90, 160, 80), Rgb(6, 26, 8), rng);
        break;
    case 13:  // grey stone with dark seams
        DrawStones(tile, Rgb(140, 140, 136), Rgb(36, 36, 38), 6, 1.3, 0.2, rng);
        break;
    case 14:  // orange-brown horizontal wood grain
        DrawWoodGrain(tile, Rgb(176, 100, 44), rng);
        break;
    case 15:  // pale pinkish stone blocks
        DrawBlocks(tile, {{12, {12, 13}, 0}, {13, {13, 12}, 6}},
                   {.face = Rgb(222, 188, 180),
                    .mortar = Rgb(150, 118, 114),
                    .jitter = 0.04,
                    .grain = 0.10,
                    .bevel = 0.2,
                    .speckle = 0.04},
                   rng);
        break;
    case 16:  // orange upright planks
        DrawUprightPlanks(tile, Rgb(214, 128, 40), rng);
        break;
    case 17:  // dark red upright planks
        DrawUprightPlanks(tile, Rgb(120, 30, 24), rng);
        break;
    case 18:  // dark brown boards
        DrawBoards(tile, Rgb(84, 52, 30), rng);
        break;
    case 19:  // orange-brown boards
        DrawBoards(tile, Rgb(180, 104, 50), rng);
        break;
    case 20:  // brown woven pattern
        DrawWeave(tile, Rgb(140, 92, 50), rng);
        break;
    case 21:  // dark brown brick with grey mortar
        DrawBlocks(tile, BrickCourses(),
                   {.face = Rgb(82, 46, 28), .mortar = Rgb(150, 150, 146), .jitter = 0.04, .grain = 0.1, .bevel = 0.22},
                   rng);
        break;
    default:  // 22: solid black, the shadow of every wall
        break;
    }
    return tile;
}

}  // namespace

QImage TilesetArt::Make()
{
    QImage strip(TileCount * TileSize, TileSize, QImage::Format_RGB32);
    for (int t = 0; t < TileCount; ++t) MakeTile(t).CopyTo(strip, t * TileSize, 0);
    return strip;
}

}  // namespace corridane
