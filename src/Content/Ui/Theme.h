#pragma once

#include "Content/Theme/Palette.h"
#include "Engine/Ui/Glyphs.h"

// The look of every window and of the main screen, in layout units of the 1080 by 1920 screen. Windows are
// built from these through the kit, so that a change here restyles the whole game.
namespace theme {

// --- Colours by role ---

inline constexpr Color panel = palette::panel;
inline constexpr Color panelRim = palette::panel.Lighter(0.22f);
inline constexpr Color card = palette::card;
inline constexpr Color cardRim = palette::card.Lighter(0.18f);
inline constexpr Color text = palette::text;
inline constexpr Color quietText = palette::quietText;
inline constexpr Color go = palette::go;
inline constexpr Color coins = palette::coins;
inline constexpr Color info = palette::info;
inline constexpr Color close = palette::close;
// Dark ink for type on the bright coin colour, and the outline of type over the world.
inline constexpr Color ink = Rgb(0x1B2140);
inline constexpr Color shadow = Rgb(0x0B1030, 0.45f);
// Behind an open window the world is dimmed twice: lightly by the one dimmer of all windows, and more by
// the window's own shade, which fades with it. A tip card has no shade, so the office stays in view.
inline constexpr Color dimmer = Rgb(0x0B1030, 0.2f);
inline constexpr Color windowShade = Rgb(0x0B1030, 0.5f);
// The empty part of a bar.
inline constexpr Color track = Rgb(0x1E2650);
// The lower lip of a button is its face darkened by this much.
inline constexpr float lipDarkening = 0.28f;

// --- Type ---

inline constexpr float titleSize = 64;
inline constexpr float headingSize = 52;
inline constexpr float bodySize = 44;
inline constexpr float buttonTextSize = 50;
inline constexpr float smallSize = 36;
inline constexpr float minTextSize = 32;  // nothing a player reads is smaller
inline constexpr FontWeight titleWeight = FontWeight::Black;
inline constexpr FontWeight buttonWeight = FontWeight::Black;
inline constexpr FontWeight bodyWeight = FontWeight::Bold;
// Type that stands over the world is outlined so that it reads on any floor.
inline constexpr float worldOutline = 5;
inline constexpr float buttonOutline = 3;

// --- Shapes ---

inline constexpr float minTouch = 132;  // 48 dp: the smallest thing a thumb has to hit
inline constexpr float buttonHeight = 150;
inline constexpr float smallButton = 132;
inline constexpr float lipHeight = 14;  // of the darker edge under a button's face
inline constexpr float rim = 8;         // the lighter edge of a panel
inline constexpr float shadowSpread = 28;
inline constexpr float shadowDrop = 14;
inline constexpr float iconSize = 84;
inline constexpr float pillHeight = 112;
inline constexpr float barHeight = 64;
inline constexpr float switchWidth = 176;

// Corner radii; at most half the height of what they round.
inline constexpr float panelRadius = 52;
inline constexpr float cardRadius = 36;
inline constexpr float buttonRadius = 40;
inline constexpr float pillRadius = 56;

// --- Spacing ---

inline constexpr float gap = 24;
inline constexpr float padding = 40;
inline constexpr float screenMargin = 28;  // from the screen's edges
inline constexpr float ribbonHeight = 150;

// --- Motion, in seconds ---

inline constexpr float popTime = 0.32f;
inline constexpr float hideTime = 0.22f;

}  // namespace theme
