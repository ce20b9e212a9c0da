#pragma once

// Review aids for the contact sheet only: rough renderings of the game's
// screens built from the generated pictures, so that they can be judged
// together as a player would see them. Nothing here is written to Data/.

#include <QImage>

namespace Art {

QImage ScenePreview(bool Classic);
QImage ResultsPreview(bool Classic);
QImage MenuPreview();

} // namespace Art
