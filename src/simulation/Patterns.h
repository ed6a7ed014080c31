#pragma once

class Simulation;

/// Wherever a block of 9 x 9 pixels holds some LOVE or LOLZ, shapes it into that element's picture.
void GrowPatternElements(Simulation& sim);
