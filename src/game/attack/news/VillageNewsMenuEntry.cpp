// The menu's entry of the village news.
#include "game/attack/news/VillageNewsController.h"
#include "shell/menu/MenuSources.h"

REGISTER_MENU_ENTRY(VillageNewsController, {.Event = "VILLAGE NEWS"});
