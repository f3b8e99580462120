/*
 * Adds the newsletter to the popup chain; the callback's result tells the chain whether a window
 * was opened.
 */
#include "tools/prompts/ToolsPopups.h"

#include "engine/di/Service.h"
#include "shell/popups/PopupChain.h"
#include "tools/prompts/NewsletterController.h"

REGISTER_SERVICE(ToolsPopups);

void ToolsPopups::Initialize() {
    _chain->Add({"newsletter", PopupStage::Announcements, 20, [this] { return _newsletter->TryOpenNewsletter(); }});
}
