#pragma once
// The catalogue pictures of the design studio's elements (patterns, accessories, prints,
// textures): where each lives in the application folder, as the catalogue preload of Game loads
// them, and the picture itself for a consumer that needs one the preload has not reached yet (the
// design object, when a player is quicker than the preload). Such a picture is read and decoded
// then, once, through the process's picture store; the preload later finds it there.
#include <cstdint>
#include <string>

#include "platform/core/PixelBuffer.h"

enum class CatalogueKind { Patterns, Accessories, Prints, Textures };

// "../Patterns/Pattern7.png": relative to the application folder, letter for letter.
std::string cataloguePicturePath(CatalogueKind kind, int32_t n);
// How many pictures the kind has (GameObj's counts).
int32_t cataloguePictureCount(CatalogueKind kind);
// Picture n of the kind: the entry of the kind's list in GameObj when the preload has put it
// there, else the same picture from the picture store; null when n is out of range or the
// picture cannot be read.
platform::SharedPixels cataloguePicture(CatalogueKind kind, int32_t n);
