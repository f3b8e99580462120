#pragma once

#include "authoring/packer/Workspace.h"

/// The packer's steps. To add one: declare it here, define it in a file of its own, and list it in Main.cpp.
namespace packer {

/// chapters/ become tables, texts, drawings, templates and bundle lists.
void CompileChapters(Workspace& workspace);
/// texts/*.txt become the one English table.
void JoinTexts(Workspace& workspace);
void AddFont(Workspace& workspace);
/// Every *.svg, or each of its variants, becomes a picture.
void RasteriseDrawings(Workspace& workspace);
/// Every line of a *.pictures list becomes a picture.
void FetchObjectPictures(Workspace& workspace);
/// Every picture of the emoji package becomes a small picture in one of the emoji atlases, which texts load as they
/// need them, with an index of which atlas holds which sequence.
void ShipEmoji(Workspace& workspace);
/// The drawings of userpics/ become the JPEG pictures that the server hands out for players, in remote/userpics/.
void ShipUserPictures(Workspace& workspace);
/// Builds what bundles/**.bundles declare, and the manifests. Nothing else under bundles/ is shipped.
void PackBundles(Workspace& workspace);
/// The pictures that are left become one atlas per folder.
void PackAtlases(Workspace& workspace);
/// sounds/*.sound become WAV files.
void SynthesiseSounds(Workspace& workspace);

} // namespace packer
