#pragma once

#include <string_view>

constexpr int FontHeight = 10;

/// From the top of one line of text to the top of the next.
constexpr int LineHeight = 12;

/// Bytes of a text that draw nothing but change the colour of what follows.
namespace textcode {

constexpr char Invert = '\x01';        ///< inverts the colour, and the named colours until the next Invert
constexpr char NamedColour = '\b';     ///< followed by a letter, as below
constexpr char RestoreColour = '\x0E'; ///< back to the colour before the last RgbColour, or else the first one
constexpr char RgbColour = '\x0F';     ///< followed by red, green and blue, none of them zero

constexpr std::string_view Blue = "\bb";
constexpr std::string_view Grey = "\bg";
constexpr std::string_view LightRed = "\bl";
constexpr std::string_view Orange = "\bo";
constexpr std::string_view Red = "\br";
constexpr std::string_view Teal = "\bt";
constexpr std::string_view White = "\bw";

} // namespace textcode

/// The symbols of the font (assets/font/). A "Fill" is drawn at the same place as its partner, in another colour.
namespace glyph {

// In texts.
constexpr char Rule = '\x7F';   ///< joins its neighbours into a horizontal line
constexpr char Bullet = '\x8D'; ///< masks hidden text and marks the source of a streamline
constexpr char Disc = '\x8E';
constexpr char ArrowRight = '\x95';
constexpr char ArrowLeft = '\x96';
constexpr char AlignLeft = '\x9D';
constexpr char AlignCentre = '\x9E';
constexpr char AlignRight = '\x9F';
constexpr char Magnifier = '\xE5';

// Tools.
constexpr char Sign = '\xA0';
constexpr char SignFill = '\xA1';
constexpr char Pipette = '\xE6';
constexpr char PipetteFill = '\xE7';

// The tiles of saves. A score's box is Start, a Middle for each further digit, End and Edge.
constexpr char Calendar = '\xA6';
constexpr char Padlock = '\xCD';
constexpr char PadlockFill = '\xCE';
constexpr char ScoreDigitZero = '\xAF'; ///< the other nine follow
constexpr char ScoreFrameStart = '\xAD';
constexpr char ScoreFrameMiddle = '\xAE';
constexpr char ScoreFrameEnd = '\xAB';
constexpr char ScoreFrameEdge = '\xAC';
constexpr char ScoreFillStart = '\xBB';
constexpr char ScoreFillMiddle = '\xBC';
constexpr char ScoreFillEnd = '\xB9';
constexpr char ScoreFillEdge = '\xBA';

// The menu sections.
constexpr char Walls = '\xC1';
constexpr char Electronics = '\xC2';
constexpr char PoweredMaterials = '\xD6';
constexpr char Alert = '\x99'; ///< Sensors
constexpr char Force = '\xE2';
constexpr char Explosives = '\xC3';
constexpr char Gases = '\xC5';
constexpr char Drop = '\xC4'; ///< Liquids
constexpr char Powders = '\xD0';
constexpr char Solids = '\xD1';
constexpr char Radioactive = '\xC6';
constexpr char Star = '\xCC'; ///< Special
constexpr char GameOfLife = '\xD2';
constexpr char Tools = '\xD7';
constexpr char Decoration = '\xE4';

// The layers of the icons.
constexpr char OpenDocument = '\x81';
constexpr char SaveDocument = '\x82';
constexpr char EditDocument = '\x83';
constexpr char Key = '\x84';
constexpr char MinusBadge = '\x85';
constexpr char BadgeFill = '\x86';
constexpr char PlusBadge = '\x89';
constexpr char Person = '\x8A';
constexpr char PersonFill = '\x8B';
constexpr char KeyFill = '\x8C';
constexpr char Lens = '\x8F';
constexpr char Pause = '\x90';
constexpr char Reload = '\x91';
constexpr char BlankPage = '\x92';
constexpr char Folder = '\x93';
constexpr char FolderFill = '\x94';
constexpr char Wind = '\x98';
constexpr char Trails = '\x9A';
constexpr char Flame = '\x9B';
constexpr char FlameCore = '\x9C';
constexpr char Windows = '\xA7';
constexpr char FrontWindowFill = '\xA8';
constexpr char BackWindowFill = '\xA9';
constexpr char CrossInCircle = '\xAA';
constexpr char Thermometer = '\xBD';
constexpr char ThermometerFill = '\xBE';
constexpr char Blob = '\xBF';
constexpr char ChevronDown = '\xCA';
constexpr char ChevronUp = '\xCB';
constexpr char TickInCircle = '\xCF';
constexpr char Stripes = '\xD3';
constexpr char RingFirstHalf = '\xD4';
constexpr char RingSecondHalf = '\xD5';
constexpr char RedBar = '\xD8';
constexpr char GreenBar = '\xD9';
constexpr char BlueBar = '\xDA';
constexpr char SmallSquare = '\xDB';
constexpr char CrossingSparks = '\xDE';
constexpr char Glow = '\xDF';
constexpr char Scale = '\xE0';
constexpr char Spark = '\xE1';
constexpr char Warning = '\xE3';

} // namespace glyph
