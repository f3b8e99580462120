#pragma once

#include "authoring/packer/Workspace.h"

/// The packer's steps. To add one: declare it here, define it in a file of its own, and list it in Main.cpp.
namespace packer {

/// texts/*.txt become the one English table.
void JoinTexts(Workspace& workspace);
void AddFont(Workspace& workspace);

} // namespace packer
